/*
 * Every enable starts a timed wait, after which the object is handed back to the pool if a pool
 * exists then.
 */
#include "effects/PooledEffect.h"

#include "engine/tasks/Task.h"
#include "gameplay/ObjectPool.h"

namespace orchard {

void PooledEffect::OnEnable() { StartTask(Co_ReturnWhenDone()); }

engine::Task PooledEffect::Co_ReturnWhenDone() {
    co_await engine::WaitSeconds(duration_);
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Free(GetObject());
}

}  // namespace orchard
