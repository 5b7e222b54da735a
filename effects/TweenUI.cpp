/*
 * Runs two independent animations as tasks: a slide that steps the shared leg clock in unscaled
 * time, and a scale pop that keeps its own tick in game time. Only the slide reports its end,
 * first to the stored callback and then to the event's listeners.
 */
#include "effects/TweenUI.h"

#include "engine/Services.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

namespace orchard {

void TweenUI::TweenPosition() {
    // Without legs no task starts, so neither the callback nor the end event comes.
    if (!script_.positions.empty()) StartTask(Co_Slide());
}

void TweenUI::TweenPosition(std::function<void()> callback, std::function<void()> interrupt, float interruptTime) {
    callback_ = std::move(callback);
    clock_.interrupt = std::move(interrupt);
    clock_.interruptTime = interruptTime;
    TweenPosition();
}

void TweenUI::TweenScale() { StartTask(Co_Pop()); }

engine::Task TweenUI::Co_Slide() {
    engine::Transform& transform = GetTransform();
    for (const TweenPositionData& leg : script_.positions) {
        transform.SetLocalPosition({leg.from.x, leg.from.y, 0.0f});
        while (!clock_.Advance(leg)) {
            const engine::Vector2 at = clock_.Position(leg);
            transform.SetLocalPosition({at.x, at.y, 0.0f});
            co_await engine::NextFrame();
        }
        // The loop ends before the clock's full value is ever shown, so the exact end point is set
        // here.
        transform.SetLocalPosition({leg.to.x, leg.to.y, 0.0f});
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    if (callback_) callback_();
    onTweenEnd_.Invoke();
}

engine::Task TweenUI::Co_Pop() {
    engine::Transform& transform = GetTransform();
    scaleTick_ = 0.0f;
    for (;;) {
        scaleTick_ += engine::GetTime().DeltaTime();
        // With a duration of 0.3, a tick of 0.15 samples the curves at 0.5, while a tick of 0.32
        // ends the pop at full size whatever the curves' last values are.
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
