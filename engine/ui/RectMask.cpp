/*
 * Intersects the mask element's screen box with the clip handed down to it.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Rect> RectMask::Clip(std::optional<Rect> outer) const {
    const auto* layout = GetComponent<RectTransform>();
    if (layout == nullptr) return outer;
    const Rect own = layout->ScreenBounds();
    if (!outer) return own;
    const float left = std::max(own.x, outer->x);
    const float bottom = std::max(own.y, outer->y);
    const float right = std::min(own.x + own.width, outer->x + outer->width);
    const float top = std::min(own.y + own.height, outer->y + outer->height);
    // Boxes that do not meet would get a negative size: spans 0 to 10 and 20 to 30 give left 20
    // and right 10, so the width becomes 0.
    return Rect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace engine
