#include <algorithm>
#include <utility>

#include "engine/Services.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "gameplay/Fruit.h"
#include "settings/AudioManager.h"

namespace orchard {

namespace {

constexpr float kShrinkSeconds = 0.3f;
constexpr float kFadeInSeconds = 1.0f;

/// How far `elapsed` is through `seconds`, from 0 to 1; a length of 0 or less is over at once.
float Progress(float elapsed, float seconds) { return seconds > 0.0f ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f; }

}  // namespace

void Fruit::Degeneration(float duration, std::function<void(Fruit&)> callback, std::function<void()> interrupt, float interruptSecond) {
    degenDuration_ = duration;
    degenCallback_ = std::move(callback);
    interrupt_ = std::move(interrupt);
    interruptSecond_ = interruptSecond;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("degeneration");
    StartTask(Co_Degeneration());
}

void Fruit::FadeIn(std::function<void()> callback) {
    fadeInCallback_ = std::move(callback);
    StartTask(Co_FadeIn());
}

engine::Task Fruit::Co_Degeneration() {
    float elapsed = 0.0f;
    bool interrupted = false;
    for (;;) {
        // Asked on every frame, the last one included, so whatever the two lengths the interrupt
        // has run before the shrink begins.
        if (!interrupted && elapsed > interruptSecond_) {
            interrupted = true;
            if (interrupt_) interrupt_();
        }
        const float white = Progress(elapsed, degenDuration_);
        SetAdditionalColor({white, white, white, 1.0f});
        if (elapsed > degenDuration_) break;
        co_await engine::NextFrame();
        elapsed += engine::GetTime().UnscaledDeltaTime();
    }
    co_await engine::NextFrame();
    co_await Co_Shrink();
}

engine::Task Fruit::Co_Shrink() {
    engine::Transform& transform = GetTransform();
    const float from = ComputeScale();
    const float to = ComputeScale(FruitKind::One);
    float elapsed = 0.0f;
    for (;;) {
        const float scale = from + (to - from) * Progress(elapsed, kShrinkSeconds);
        transform.SetLocalScale({scale, scale, 0.0f});
        if (elapsed > kShrinkSeconds) break;
        co_await engine::NextFrame();
        elapsed += engine::GetTime().UnscaledDeltaTime();
    }
    // It stays white until it leaves: back in its own colours it would show a small copy of its
    // kind for a frame over the fruit replacing it. The pool's next use starts it fresh.
    co_await engine::NextFrame();
    const std::function<void(Fruit&)> callback = std::exchange(degenCallback_, {});
    if (callback) callback(*this);
}

engine::Task Fruit::Co_FadeIn() {
    float elapsed = 0.0f;
    for (;;) {
        SetAlpha(Progress(elapsed, kFadeInSeconds));
        if (elapsed > kFadeInSeconds) break;
        co_await engine::NextFrame();
        elapsed += engine::GetTime().UnscaledDeltaTime();
    }
    co_await engine::NextFrame();
    SetAlpha(1.0f);
    const std::function<void()> callback = std::exchange(fadeInCallback_, {});
    if (callback) callback();
}

}  // namespace orchard
