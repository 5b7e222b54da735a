#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/events/Event.h"

namespace engine {

/// The largest column no wider than a portrait phone (9:16) that fills a window's height,
/// centred in it: the whole window when it is that narrow or narrower. A phone sees its whole
/// screen; a desktop window wider than a phone keeps the game a portrait column with scenery on
/// its sides, so the box, the HUD and every popup are laid out as on a phone.
struct WindowColumn {
    int left = 0;
    int width = 0;
    int height = 0;
};
[[nodiscard]] WindowColumn ColumnOfWindow(int windowWidth, int windowHeight);

/// The screen the game draws to, in pixels: the window's portrait column. Screen coordinates
/// start at the column's lower-left corner with y going up.
class Screen {
public:
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    /// The part of the screen free of notches and rounded corners, in screen pixels.
    [[nodiscard]] Rect SafeArea() const { return safeArea_; }

    /// Whether the game asks to cover the whole display; the platform follows where it can.
    [[nodiscard]] bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }

    /// Raised after the size changed, with the new width and height.
    [[nodiscard]] Event<int, int>& OnResized() { return onResized_; }

    /// The whole window (output pixels), and where the screen's column sits in it.
    [[nodiscard]] int WindowWidth() const { return windowWidth_; }
    [[nodiscard]] int WindowHeight() const { return windowHeight_; }
    [[nodiscard]] int ColumnLeft() const { return columnLeft_; }
    /// A point of the window (output pixels from its lower-left) on the screen, or nullopt when
    /// it lies on a side of the column.
    [[nodiscard]] std::optional<Vector2> WindowToScreen(Vector2 windowPoint) const;
    /// A point of the window on the screen, moved onto the column's nearest edge when it lies on
    /// a side: where a finger that went down in the column and slid out of it is.
    [[nodiscard]] Vector2 WindowToScreenClamped(Vector2 windowPoint) const;

    /// Engine side: the window has this size in output pixels; the screen becomes its column.
    void SetWindowSize(int width, int height);
    /// Engine side: the screen (the column) has a new size; the safe area shrinks with the margins.
    void SetSize(int width, int height);
    /// Engine side: margins of the unsafe border, left, top, right, bottom, in pixels.
    void SetSafeAreaInsets(float left, float top, float right, float bottom);

private:
    void UpdateSafeArea();

    int width_ = 0;
    int height_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int columnLeft_ = 0;
    float insetLeft_ = 0.0f, insetTop_ = 0.0f, insetRight_ = 0.0f, insetBottom_ = 0.0f;
    Rect safeArea_;
    bool fullScreen_ = false;
    Event<int, int> onResized_;
};

}  // namespace engine
