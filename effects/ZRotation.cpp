/*
 * Sets the turn from the total unscaled time, not by adding up: after 9 seconds, 450 degrees
 * become 90.
 */
#include "effects/ZRotation.h"

#include <cmath>

#include "engine/Services.h"
#include "engine/time/Time.h"

namespace orchard {

void ZRotation::Update() {
    // Reduced while still a double, since narrowing a large angle first would lose its fine steps.
    const double degrees = std::fmod(kDegreesPerSecond * engine::GetTime().UnscaledTime(), 360.0);
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(degrees)});
}

}  // namespace orchard
