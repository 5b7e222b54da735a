/*
 * Clips a rectangle to the screen and cuts it to whole pixels, with nullopt when less than one
 * pixel is left either way.
 */
#include "online/ScreenshotRegion.h"

#include <algorithm>
#include <cmath>

namespace orchard {

std::optional<engine::Rect> ScreenshotRegion(engine::Rect area, int screenWidth, int screenHeight) {
    // std::max and std::min return their first argument when the other is NaN, so a NaN area would
    // otherwise come out as the whole screen.
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) || !std::isfinite(area.height)) return std::nullopt;
    const float left = std::max(0.0f, area.x);
    const float bottom = std::max(0.0f, area.y);
    const float right = std::min(static_cast<float>(screenWidth), area.x + area.width);
    const float top = std::min(static_cast<float>(screenHeight), area.y + area.height);
    // Cut towards the corner, so the picture never reaches past the clamped edges.
    const float width = std::trunc(right - left);
    const float height = std::trunc(top - bottom);
    if (width < 1.0f || height < 1.0f) return std::nullopt;
    // An x of -10.5 with a width of 100 gives left 0, right 89.5 and a width of 89.
    return engine::Rect{std::trunc(left), std::trunc(bottom), width, height};
}

}  // namespace orchard
