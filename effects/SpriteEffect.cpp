/*
 * Enabling rewinds the flipbook, and each physics step advances it and passes its sprite and alpha
 * to the renderer on the same object, until the end frees the object to the pool.
 */
#include "effects/SpriteEffect.h"

#include "engine/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "gameplay/ObjectPool.h"

namespace orchard {

void SpriteEffect::OnEnable() {
    target_ = GetComponent<engine::SpriteRenderer>();
    auto first = flipbook_.Restart();
    if (target_ && first) target_->SetSprite(std::move(first));
}

void SpriteEffect::FixedUpdate() {
    const Flipbook::Step step = flipbook_.Advance(engine::GetTime().FixedDeltaTime(), false);
    if (step.ended) {
        if (ObjectPool* pool = ObjectPool::Instance()) pool->Free(GetObject());
        return;
    }
    // Tested only after the advance, so an effect without a renderer still runs out and is freed.
    if (target_ == nullptr) return;
    if (step.show) target_->SetSprite(step.show);
    target_->SetColor(target_->GetColor().WithAlpha(step.alpha));
}

}  // namespace orchard
