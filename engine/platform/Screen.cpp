/*
 * Fits a portrait column into the window and converts window points to column points.
 * `SetWindowSize` stores the window and the column's offset before it calls `SetSize`, which
 * updates the safe area and then raises the resize event, so listeners read matching values.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

namespace {
// A portrait phone's shape, width to height.
constexpr int kColumnWidthParts = 9;
constexpr int kColumnHeightParts = 16;
}  // namespace

WindowColumn ColumnOfWindow(int windowWidth, int windowHeight) {
    const int width = std::max(0, windowWidth);
    const int height = std::max(0, windowHeight);
    // Rounded to the nearest pixel, so 1280 x 720 gives 405 and 1920 x 1080 gives 608.
    const int portraitWidth = (height * kColumnWidthParts * 2 + kColumnHeightParts) / (kColumnHeightParts * 2);
    if (width <= portraitWidth) return {0, width, height};
    return {(width - portraitWidth) / 2, portraitWidth, height};
}

std::optional<Vector2> Screen::WindowToScreen(Vector2 windowPoint) const {
    const Vector2 point{windowPoint.x - static_cast<float>(columnLeft_), windowPoint.y};
    if (point.x < 0.0f || point.x >= static_cast<float>(width_)) return std::nullopt;
    return point;
}

Vector2 Screen::WindowToScreenClamped(Vector2 windowPoint) const {
    // Half a pixel inside the right edge, since `WindowToScreen` excludes x equal to the width: a
    // column 405 wide clamps to 404.5. The outer max keeps the range valid at width 0.
    const float right = std::max(0.0f, static_cast<float>(width_) - 0.5f);
    return {std::clamp(windowPoint.x - static_cast<float>(columnLeft_), 0.0f, right), windowPoint.y};
}

void Screen::SetWindowSize(int width, int height) {
    const WindowColumn column = ColumnOfWindow(width, height);
    windowWidth_ = width;
    windowHeight_ = height;
    columnLeft_ = column.left;
    SetSize(column.width, column.height);
}

void Screen::SetSize(int width, int height) {
    // Widening a 1280 x 720 window to 1400 x 720 moves the column's left from 437 to 497 but
    // leaves it 405 x 720, so no event is raised.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    UpdateSafeArea();
    onResized_.Invoke(width_, height_);
}

void Screen::SetSafeAreaInsets(float left, float top, float right, float bottom) {
    insetLeft_ = std::max(0.0f, left);
    insetTop_ = std::max(0.0f, top);
    insetRight_ = std::max(0.0f, right);
    insetBottom_ = std::max(0.0f, bottom);
    UpdateSafeArea();
}

void Screen::UpdateSafeArea() {
    const float width = std::max(0.0f, static_cast<float>(width_) - insetLeft_ - insetRight_);
    const float height = std::max(0.0f, static_cast<float>(height_) - insetTop_ - insetBottom_);
    // With y going up, the rectangle starts at the bottom inset; the top one only reduces the
    // height.
    safeArea_ = {insetLeft_, insetBottom_, width, height};
}

}  // namespace engine
