#include "effects/SpriteEffect.h"

#include "engine/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "gameplay/ObjectPool.h"

namespace orchard {

void SpriteEffect::OnEnable() {
    target_ = GetComponent<engine::SpriteRenderer>();
    tick_ = 0.0f;
    tickPerFrame_ = 0.0f;
    currentFrame_ = 0;
    timePerFrame_ = sprites_.empty() ? duration_ : duration_ / static_cast<float>(sprites_.size());
    reverse_ = duration_ > 0.0f ? 1.0f / duration_ : 0.0f;
    if (target_ && !sprites_.empty()) target_->SetSprite(sprites_.front());
}

void SpriteEffect::FixedUpdate() {
    const float step = engine::GetTime().FixedDeltaTime();
    tickPerFrame_ += step;
    tick_ += step;
    if (tick_ >= duration_) {
        End();
        return;
    }
    if (tickPerFrame_ >= timePerFrame_) {
        tickPerFrame_ = 0.0f;
        ++currentFrame_;
        if (currentFrame_ >= static_cast<int>(sprites_.size())) {
            End();
            return;
        }
        if (target_) target_->SetSprite(sprites_[static_cast<std::size_t>(currentFrame_)]);
    }
    if (target_) target_->SetColor(target_->GetColor().WithAlpha(alphaCurve_.Evaluate(reverse_ * tick_)));
}

void SpriteEffect::End() {
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Free(GetObject());
}

}  // namespace orchard
