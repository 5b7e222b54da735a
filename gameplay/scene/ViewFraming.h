#pragma once

#include "engine/core/Color.h"

namespace orchard {

struct GameTuning;

/// Where the game camera looks and how much it shows.
struct ViewFraming {
    float halfHeight = 8.0f;
    engine::Vector2 centre;
};

/// Frames the play field (the box, the cat above it and the bands the HUD needs above and
/// below) as large as it fits inside the screen's safe area, centred in it. The camera shows
/// the whole screen, so the unsafe border shows more of the backdrop.
[[nodiscard]] ViewFraming FrameView(const GameTuning& tuning, engine::Vector2 screenSize, engine::Rect safeArea);

}  // namespace orchard
