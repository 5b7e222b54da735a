/*
 * Counts the time spent on the current leg and turns it into a point between the leg's ends.
 */
#include "effects/TweenLeg.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/time/Time.h"

namespace orchard {

bool TweenLegClock::Advance(const TweenPositionData& leg) {
    tick += engine::GetTime().UnscaledDeltaTime();
    if (!interruptFlag && tick > interruptTime) {
        interruptFlag = true;
        if (interrupt) interrupt();
    }
    if (tick < leg.duration) return false;
    // The overshoot is dropped: a 0.30 second leg that ends at 0.32 starts the next one at 0, not
    // 0.02.
    tick = 0.0f;
    return true;
}

engine::Vector2 TweenLegClock::Position(const TweenPositionData& leg) const {
    // A leg without a duration gives its end point instead of dividing by zero.
    const float t = leg.duration > 0.0f ? std::clamp(tick / leg.duration, 0.0f, 1.0f) : 1.0f;
    return leg.from + (leg.to - leg.from) * t;
}

}  // namespace orchard
