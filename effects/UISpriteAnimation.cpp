/*
 * Enabling rewinds the flipbook, shows its first sprite and starts a task that advances it every
 * frame and copies sprite and alpha to the image.
 */
#include "effects/UISpriteAnimation.h"

#include "engine/Services.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace orchard {

void UISpriteAnimation::OnEnable() {
    target_ = GetComponent<engine::Image>();
    auto first = flipbook_.Restart();
    if (target_ && first) target_->SetSprite(std::move(first));
    StartTask(Co_Play());
}

engine::Task UISpriteAnimation::Co_Play() {
    for (;;) {
        // Every frame counts as one physics step, however long it really took, so the speed
        // follows the frame rate.
        const Flipbook::Step step = flipbook_.Advance(engine::GetTime().FixedDeltaTime(), loop_);
        if (step.ended) co_return;
        if (target_) {
            if (step.show) target_->SetSprite(step.show);
            target_->SetColor(target_->GetColor().WithAlpha(step.alpha));
        }
        co_await engine::NextFrame();
    }
}

}  // namespace orchard
