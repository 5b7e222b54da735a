#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Vector.h"

namespace orchard {

/// The designer's tuning of play and the layout of the box, in world units and seconds.
struct GameTuning {
    float reloadCooldown = 0.5f;
    float fixedStep = 1.0f / 60.0f;
    float fruitFriction = 0.3f;
    float fruitBounciness = 0.05f;
    float fruitDensity = 1.0f;
    /// A fruit's spin damping (per second) is this over its world radius: a circle has no rolling
    /// resistance of its own, so without it a nudged fruit rolls across the whole floor.
    float fruitRollingResistance = 0.0f;
    int firstNextFruit = 0;
    int poolInitialCount = 1;

    /// World heights that must show inside the safe area, the cat and the HUD's bands included,
    /// and the width that must show.
    float viewTop = 9.0f;
    float viewBottom = -9.1f;
    float viewWidth = 7.6f;
    /// The inside of the box: from -boxHalfWidth to +boxHalfWidth, floor to top.
    float boxHalfWidth = 3.3f;
    float floorY = -6.2f;
    float boxTopY = 4.0f;
    float wallThickness = 0.3f;
    float dropY = 5.0f;
    float deadlineY = 3.2f;
    /// The warning region spans this much below the deadline.
    float warningDepth = 1.6f;
    float catY = 6.0f;
    float catSize = 1.4f;

    /// Reads the members present in `root`; others keep what they held. Each number must lie in
    /// the range GameTuning.cpp states beside it, and the heights in their order (the view's
    /// bottom below its top; floor, deadline and box top upwards; the drop above the deadline):
    /// a number or a pair that does not gives one error line and keeps what it held.
    void Load(const nlohmann::json& root, std::string_view source);
};

}  // namespace orchard
