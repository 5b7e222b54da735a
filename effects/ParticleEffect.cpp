/*
 * A task begun on every enable adds up game-time frame deltas from zero and deactivates the object
 * once the sum reaches the duration.
 */
#include "effects/ParticleEffect.h"

#include "engine/Services.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

namespace orchard {

void ParticleEffect::OnEnable() { StartTask(Co_Expire()); }

engine::Task ParticleEffect::Co_Expire() {
    float tick = 0.0f;
    while (tick < duration_) {
        co_await engine::NextFrame();
        tick += engine::GetTime().DeltaTime();
    }
    GetObject().SetActive(false);
}

}  // namespace orchard
