#pragma once

#include <functional>

#include "engine/core/Vector.h"

namespace orchard {

/// One straight leg of a movement: from a local position to another over `duration` seconds
/// (the depth is 0 throughout).
struct TweenPositionData {
    float duration = 0.0f;
    engine::Vector2 from;
    engine::Vector2 to;
};

/// What the tweens that move along legs share: the clock of the current leg, counted in unscaled
/// time, and an interrupt that fires once when a leg's clock passes its time.
struct TweenLegClock {
    float tick = 0.0f;
    std::function<void()> interrupt;
    float interruptTime = 0.0f;
    bool interruptFlag = false;

    /// Adds this frame's unscaled time, firing the interrupt when due; true when the leg is over,
    /// with the clock back at 0.
    bool Advance(const TweenPositionData& leg);
    /// Where the current clock puts the element on `leg`.
    [[nodiscard]] engine::Vector2 Position(const TweenPositionData& leg) const;
};

}  // namespace orchard
