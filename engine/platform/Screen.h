#pragma once

#include "engine/core/Color.h"
#include "engine/events/Event.h"

namespace engine {

/// The screen the game draws to, in pixels. Screen coordinates start at the lower-left corner
/// with y going up.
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

    /// Engine side: the platform reports a new size; the safe area shrinks with the margins.
    void SetSize(int width, int height);
    /// Engine side: margins of the unsafe border, left, top, right, bottom, in pixels.
    void SetSafeAreaInsets(float left, float top, float right, float bottom);

private:
    void UpdateSafeArea();

    int width_ = 0;
    int height_ = 0;
    float insetLeft_ = 0.0f, insetTop_ = 0.0f, insetRight_ = 0.0f, insetBottom_ = 0.0f;
    Rect safeArea_;
    bool fullScreen_ = false;
    Event<int, int> onResized_;
};

}  // namespace engine
