/*
 * Holds pointers to toggles it does not own and keeps them exclusive by calling Toggle::Set, which
 * asks AllowsTurningOff before it turns one off. Toggles add and remove themselves, through
 * SetGroup and their destructor.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
    // A toggle that outlives the group would otherwise call Remove on a destroyed object.
    for (Toggle* toggle : toggles_) toggle->group_ = nullptr;
}

void ToggleGroup::SetAllowSwitchOff(bool allow) {
    allowSwitchOff_ = allow;
    EnsureValidState();
}

Toggle* ToggleGroup::FirstOn() const {
    const auto on = std::find_if(toggles_.begin(), toggles_.end(), [](const Toggle* toggle) { return toggle->IsOn(); });
    return on == toggles_.end() ? nullptr : *on;
}

void ToggleGroup::Add(Toggle& toggle) { toggles_.push_back(&toggle); }

void ToggleGroup::Remove(Toggle& toggle) { std::erase(toggles_, &toggle); }

bool ToggleGroup::AllowsTurningOff(const Toggle& toggle) const {
    // With two toggles on, either may go off; the last one may not.
    return allowSwitchOff_ || std::any_of(toggles_.begin(), toggles_.end(), [&](const Toggle* other) { return other != &toggle && other->IsOn(); });
}

void ToggleGroup::TurnOffAllBut(const Toggle& keep, bool notify) {
    // By index: a listener may join or leave the group while it hears of the change.
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        Toggle& other = *toggles_[i];
        if (&other != &keep && other.IsOn()) other.Set(false, notify);
    }
}

// If several are on, the earliest to join wins. Listeners are notified of either correction.
void ToggleGroup::EnsureValidState() {
    if (Toggle* on = FirstOn()) {
        TurnOffAllBut(*on, true);
    } else if (!allowSwitchOff_ && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
    }
}

}  // namespace engine
