/*
 * Turns each change of a shared integer into a number that runs on screen, with one task reading
 * the ends and the clock that a change sets.
 */
#include "gameplay/CoinCounter.h"

#include <algorithm>
#include <string>

#include "engine/Services.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"

namespace orchard {

void CoinCounter::OnEnable() {
    Show(shownBalance_.Value());
    shownBalance_.OnValueChanged().AddListener<&CoinCounter::CountTo>(this);
}

void CoinCounter::OnDisable() {
    shownBalance_.OnValueChanged().RemoveListener<&CoinCounter::CountTo>(this);
    counting_ = false;
}

void CoinCounter::CountTo(std::int32_t balance) {
    // A new balance while counting counts on from the number on screen.
    from_ = shown_;
    to_ = balance;
    tick_ = 0.0f;
    // A running task picks up the new ends and the zeroed clock itself; a second one would advance
    // the clock twice a frame.
    if (!counting_) StartTask(Co_Count());
}

engine::Task CoinCounter::Co_Count() {
    counting_ = true;
    while (tick_ < kCountSeconds) {
        co_await engine::NextFrame();
        tick_ += engine::GetTime().DeltaTime();
        const float t = std::clamp(tick_ / kCountSeconds, 0.0f, 1.0f);
        // From 100 to 150, t = 0.5 shows 125; the clamp makes the last frame land on the new
        // balance.
        Show(from_ + static_cast<std::int32_t>(static_cast<double>(to_ - from_) * t));
    }
    counting_ = false;
}

void CoinCounter::Show(std::int32_t balance) {
    shown_ = balance;
    text_.SetValue(std::to_string(balance));
}

}  // namespace orchard
