#include "effects/UISpriteAnimation.h"

#include "engine/Services.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace orchard {

void UISpriteAnimation::OnEnable() {
    target_ = GetComponent<engine::Image>();
    tick_ = 0.0f;
    tickPerFrame_ = 0.0f;
    currentFrame_ = 0;
    timePerFrame_ = sprites_.empty() ? duration_ : duration_ / static_cast<float>(sprites_.size());
    reverse_ = duration_ > 0.0f ? 1.0f / duration_ : 0.0f;
    if (target_ && !sprites_.empty()) target_->SetSprite(sprites_.front());
    StartTask(Co_Play());
}

engine::Task UISpriteAnimation::Co_Play() {
    while (Step()) co_await engine::NextFrame();
}

bool UISpriteAnimation::Step() {
    const float step = engine::GetTime().FixedDeltaTime();
    // A loop that wraps takes its next step at once, in the same frame.
    for (;;) {
        tickPerFrame_ += step;
        tick_ += step;
        if (tick_ >= duration_) {
            tick_ = 0.0f;
            if (!loop_) return false;
            continue;
        }
        if (tickPerFrame_ >= timePerFrame_) {
            tickPerFrame_ = 0.0f;
            ++currentFrame_;
            if (currentFrame_ >= static_cast<int>(sprites_.size())) {
                if (!loop_) return false;
                currentFrame_ = 0;
                continue;
            }
            if (target_) target_->SetSprite(sprites_[static_cast<std::size_t>(currentFrame_)]);
        }
        if (target_) target_->SetColor(target_->GetColor().WithAlpha(alphaCurve_.Evaluate(reverse_ * tick_)));
        return true;
    }
}

}  // namespace orchard
