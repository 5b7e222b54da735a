/*
 * Plays a list of taps sorted by time through the engine's input, pressing in one update and
 * releasing in the next, so taps that fall due together still go out one after another.
 */
#include "app/ScriptedTaps.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace orchard {

ScriptedTaps::ScriptedTaps(std::vector<ScheduledTap> taps) : taps_(std::move(taps)) {
    std::stable_sort(taps_.begin(), taps_.end(), [](const ScheduledTap& a, const ScheduledTap& b) { return a.at < b.at; });
}

void ScriptedTaps::Update() {
    engine::Input& input = engine::GetInput();
    if (fingerDown_) {
        // next_ moved on at the press, so the tap being released is the one before it.
        input.ReleaseFinger(kFingerId, taps_[next_ - 1].position);
        fingerDown_ = false;
        return;
    }
    if (next_ < taps_.size() && engine::GetTime().UnscaledTime() + 1e-9 >= taps_[next_].at) {
        input.PressFinger(kFingerId, taps_[next_].position);
        fingerDown_ = true;
        ++next_;
    }
}

}  // namespace orchard
