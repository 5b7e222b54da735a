/*
 * Adds up physics steps, so the effect ends on the first step that reaches its duration.
 */
#include "effects/Effect.h"

#include "engine/Services.h"
#include "engine/time/Time.h"
#include "gameplay/ObjectPool.h"

namespace orchard {

void Effect::FixedUpdate() {
    tick_ += engine::GetTime().FixedDeltaTime();
    if (tick_ < duration_) return;
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Free(GetObject());
}

}  // namespace orchard
