#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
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
    safeArea_ = {insetLeft_, insetBottom_, width, height};
}

}  // namespace engine
