#pragma once

#include <optional>

#include "engine/core/Color.h"

namespace orchard {

/// The whole pixels of `area` (screen pixels from the lower-left) that a screenshot can read from
/// a screen of `screenWidth` x `screenHeight`: its edges kept within the screen on all four sides,
/// its corner and size cut to whole pixels. nullopt when nothing of it is on the screen (or the
/// area is not a number), so no empty picture is written.
[[nodiscard]] std::optional<engine::Rect> ScreenshotRegion(engine::Rect area, int screenWidth, int screenHeight);

}  // namespace orchard
