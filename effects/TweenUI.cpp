#include "effects/TweenUI.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

namespace orchard {

void TweenUI::TweenPosition() {
    if (!script_.positions.empty()) StartTask(Co_Slide());
}

void TweenUI::TweenPosition(std::function<void()> callback, std::function<void()> interrupt, float interruptTime) {
    callback_ = std::move(callback);
    interrupt_ = std::move(interrupt);
    interruptTime_ = interruptTime;
    TweenPosition();
}

void TweenUI::TweenScale() { StartTask(Co_Pop()); }

engine::Task TweenUI::Co_Slide() {
    engine::Transform& transform = GetTransform();
    for (const TweenPositionData& leg : script_.positions) {
        transform.SetLocalPosition({leg.from.x, leg.from.y, 0.0f});
        for (;;) {
            tick_ += engine::GetTime().UnscaledDeltaTime();
            if (!interruptFlag_ && tick_ > interruptTime_) {
                interruptFlag_ = true;
                if (interrupt_) interrupt_();
            }
            if (tick_ >= leg.duration) {
                tick_ = 0.0f;
                transform.SetLocalPosition({leg.to.x, leg.to.y, 0.0f});
                co_await engine::NextFrame();
                co_await engine::NextFrame();
                break;
            }
            const float t = leg.duration > 0.0f ? std::clamp(tick_ / leg.duration, 0.0f, 1.0f) : 1.0f;
            const engine::Vector2 at = leg.from + (leg.to - leg.from) * t;
            transform.SetLocalPosition({at.x, at.y, 0.0f});
            co_await engine::NextFrame();
        }
    }
    if (callback_) callback_();
    onTweenEnd_.Invoke();
}

engine::Task TweenUI::Co_Pop() {
    engine::Transform& transform = GetTransform();
    scaleTick_ = 0.0f;
    for (;;) {
        scaleTick_ += engine::GetTime().DeltaTime();
        if (scaleTick_ > script_.scaleDuration) {
            scaleTick_ = 0.0f;
            transform.SetLocalScale({1.0f, 1.0f, 1.0f});
            co_return;
        }
        const float t = scaleTick_ / script_.scaleDuration;
        transform.SetLocalScale({script_.scaleX.Evaluate(t), script_.scaleY.Evaluate(t), script_.scaleZ.Evaluate(t)});
        co_await engine::NextFrame();
    }
}

}  // namespace orchard
