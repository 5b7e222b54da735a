/*
 * Plays a scripted appearance as two tasks side by side: one moves the object along its legs, the
 * other fires the timed events. Each clears its own flag at the start and sets it at the end, and
 * whichever finishes last finds both set and hides the object. Preloading is a separate task that
 * touches neither flag.
 */
#include "effects/Tween.h"

#include "engine/Services.h"
#include "engine/render/Animator.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

namespace orchard {

namespace {
constexpr double kPreloadSeconds = 1.0;
}  // namespace

void Tween::Awake() { animator_ = GetObject().GetComponentInChildren<engine::Animator>(true); }

void Tween::StartAnimation() {
    if (animator_ && !script_.animName.empty()) animator_->Play(script_.animName);
}

void Tween::DoTween() {
    GetObject().SetActive(true);
    StartAnimation();
    // Without legs neither task starts, so no event fires, no callback runs and the object stays
    // shown.
    if (script_.positions.empty()) return;
    // A play already running goes on beside this one, on the same fields.
    StartTask(Co_Move());
    StartTask(Co_Events());
}

void Tween::DoTween(std::function<void()> callback, std::function<void()> interrupt, float interruptTime) {
    callback_ = std::move(callback);
    clock_.interrupt = std::move(interrupt);
    clock_.interruptTime = interruptTime;
    DoTween();
}

void Tween::Preload() {
    GetObject().SetActive(true);
    StartAnimation();
    StartTask(Co_Preload());
}

engine::Task Tween::Co_Preload() {
    engine::Transform& transform = GetTransform();
    // Kept so that the object is back at its own place before it is hidden.
    const engine::Vector3 home = transform.LocalPosition();
    transform.SetLocalPosition({script_.preloadPositionOffset.x, script_.preloadPositionOffset.y, 0.0f});
    co_await engine::WaitSeconds(kPreloadSeconds);
    transform.SetLocalPosition(home);
    GetObject().SetActive(false);
}

engine::Task Tween::Co_Move() {
    onPosition_ = false;
    // Re-arms the interrupt once for the whole play, not for each leg.
    clock_.interruptFlag = false;
    for (const TweenPositionData& leg : script_.positions) {
        // The leg's end point itself is not taken: the next leg starts from where this one was.
        while (!clock_.Advance(leg)) {
            const engine::Vector2 at = clock_.Position(leg);
            GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
            co_await engine::NextFrame();
        }
        // The leg clock rests at 0 during these two frames, and the object stays at the last point
        // shown.
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    onPosition_ = true;
    if (callback_) callback_();
    EndCheck();
}

engine::Task Tween::Co_Events() {
    onEvent_ = false;
    std::vector<bool> fired(script_.events.size(), false);
    float clock = 0.0f;
    for (;;) {
        // The current frame's delta counts before the first check, so an event at time 0 fires in
        // the first pass.
        clock += engine::GetTime().UnscaledDeltaTime();
        for (std::size_t i = 0; i < script_.events.size(); ++i) {
            if (fired[i] || clock < script_.events[i].time) continue;
            fired[i] = true;
            if (script_.events[i].tweenEvent) script_.events[i].tweenEvent();
        }
        // Checked after the events, so the pass that reaches the end still fires what is due: with
        // a duration of 1.0 and passes at 0.9 and 1.1, an event at 1.05 fires and one at 1.2 does
        // not.
        if (clock >= script_.eventDuration) break;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    onEvent_ = true;
    EndCheck();
}

void Tween::EndCheck() {
    if (onPosition_ && onEvent_) GetObject().SetActive(false);
}

}  // namespace orchard
