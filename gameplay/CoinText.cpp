/*
 * Runs a pooled text from its enabling to its release: a task applies the effect for the elapsed
 * seconds, then waits a frame.
 */
#include "gameplay/CoinText.h"

#include <string>

#include "engine/Services.h"
#include "engine/core/Format.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "gameplay/ObjectPool.h"

namespace orchard {

void CoinText::SetValue(std::int32_t amount) { text_.SetValue(engine::Format("+{0}", amount)); }

void CoinText::OnEnable() {
    unscaled_ = false;
    StartTask(Co_Run());
}

engine::Task CoinText::Co_Run() {
    float seconds = 0.0f;
    while (seconds < kLifetime) {
        run_.Apply(text_, seconds);
        co_await engine::NextFrame();
        const engine::Time& time = engine::GetTime();
        // The flag is read anew each frame, so a choice made after the task started still counts.
        seconds += unscaled_ ? time.UnscaledDeltaTime() : time.DeltaTime();
    }
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Free(GetObject());
}

}  // namespace orchard
