#include "effects/FloatingUI.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/time/Time.h"

namespace orchard {

void FloatingUI::Start() {
    p1_ = GetTransform().LocalPosition();
    p2_ = p1_ + next_;
}

void FloatingUI::FixedUpdate() {
    const engine::Vector3 start = toOrigin_ ? p2_ : p1_;
    const engine::Vector3 end = toOrigin_ ? p1_ : p2_;
    // The place comes from the clock as it was before this step's time is added.
    const float clock = tick_;
    tick_ += engine::GetTime().FixedDeltaTime();
    if (tick_ > onWayTime_) {
        tick_ = 0.0f;
        toOrigin_ = !toOrigin_;
    }
    const float t = onWayTime_ > 0.0f ? std::clamp(clock / onWayTime_, 0.0f, 1.0f) : 1.0f;
    GetTransform().SetLocalPosition(start + (end - start) * t);
}

}  // namespace orchard
