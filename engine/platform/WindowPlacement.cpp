/*
 * Shrinks a window to its display and then shifts it inside.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>

namespace engine {

WindowPlacement FitOnDisplay(WindowPlacement wanted, WindowPlacement display) {
    WindowPlacement fitted = wanted;
    fitted.width = std::clamp(wanted.width, 1, std::max(1, display.width));
    fitted.height = std::clamp(wanted.height, 1, std::max(1, display.height));
    // The size must be fitted first, as it sets the furthest allowed position: a 500-wide window
    // at x 1700 on a 1920-wide display at 0 moves to 1420.
    fitted.x = std::clamp(wanted.x, display.x, display.x + display.width - fitted.width);
    fitted.y = std::clamp(wanted.y, display.y, display.y + display.height - fitted.height);
    return fitted;
}

}  // namespace engine
