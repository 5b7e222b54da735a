#pragma once

#include <string>

namespace orchard::bench {

/// A screen size in pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;

    /// "WxH", as the game's `--size` option and the figures' keys spell it.
    [[nodiscard]] std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

}  // namespace orchard::bench
