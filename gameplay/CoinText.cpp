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
        ShowAt(seconds);
        co_await engine::NextFrame();
        const engine::Time& time = engine::GetTime();
        seconds += unscaled_ ? time.UnscaledDeltaTime() : time.DeltaTime();
    }
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Free(GetObject());
}

void CoinText::ShowAt(float seconds) {
    engine::Transform& transform = text_.GetTransform();
    const engine::Vector3 at = transform.LocalPosition();
    transform.SetLocalPosition({at.x, run_.rise.Evaluate(seconds), at.z});
    const float scale = run_.scale.Evaluate(seconds);
    transform.SetLocalScale({scale, scale, 1.0f});
    text_.SetColor(text_.GetColor().WithAlpha(run_.alpha.Evaluate(seconds)));
}

}  // namespace orchard
