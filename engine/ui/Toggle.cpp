/*
 * Flips a state on click and keeps the checkmark and the group in step with it. Changes of state
 * pass through Set, which the group also calls to turn its members off.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    if (group_) group_->Remove(*this);
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    checkmark_ = checkmark;
    ShowCheckmark();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->Remove(*this);
    group_ = group;
    if (!group_) return;
    group_->Add(*this);
    if (isOn_) group_->TurnOffAllBut(*this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsClick()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    if (!on && group_ && !group_->AllowsTurningOff(*this)) return;
    // Must be stored before the group is told: the others may turn off only because the group
    // already finds this one on. This toggle's own listeners hear last.
    isOn_ = on;
    ShowCheckmark();
    if (isOn_ && group_) group_->TurnOffAllBut(*this, notify);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowCheckmark() {
    if (checkmark_) checkmark_->SetEnabled(isOn_);
}

}  // namespace engine
