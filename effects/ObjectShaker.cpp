/*
 * Jumps the object to a random place once a period, then returns it to the position it had when
 * enabled. `Shake` zeroes both clocks before it starts the task, which takes one step per frame.
 */
#include "effects/ObjectShaker.h"

#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

namespace orchard {

void ObjectShaker::OnEnable() { originPos_ = GetTransform().LocalPosition(); }

void ObjectShaker::Shake() {
    tick_ = 0.0f;
    tick2_ = 0.0f;
    isShakeOn_ = true;
    StartTask(Co_Shake());
}

engine::Task ObjectShaker::Co_Shake() {
    engine::Random& random = engine::GetRandom();
    for (;;) {
        // The step is the physics step's length, unscaled: the shake keeps its pace while paused.
        const float step = engine::GetTime().FixedDeltaTime();
        tick_ += step;
        tick2_ += step;
        if (tick2_ >= settings_.period) {
            tick2_ = 0.0f;
            // The range is the local position itself, not an offset from the resting place, which
            // is why that place must be restored at the end.
            GetTransform().SetLocalPosition({random.Range(settings_.min.x, settings_.max.x), random.Range(settings_.min.y, settings_.max.y), 0.0f});
        }
        if (tick_ >= settings_.duration) {
            tick_ = 0.0f;
            tick2_ = 0.0f;
            isShakeOn_ = false;
            GetTransform().SetLocalPosition(originPos_);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace orchard
