/*
 * Ties two buttons to one boolean variable. A press only writes the variable, and the looks follow
 * from its change notification, so a change made elsewhere shows here too.
 */
#include "ui/SettingSwitch.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/Variables.h"
#include "settings/AudioManager.h"

namespace orchard {

void SettingSwitch::OnEnable() {
    // Changes made while the switch was disabled were not heard, so it catches up first.
    Show(setting_->Value());
    onLook_->OnClick().AddListener<&SettingSwitch::TurnOff>(this);
    offLook_->OnClick().AddListener<&SettingSwitch::TurnOn>(this);
    setting_->OnValueChanged().AddListener<&SettingSwitch::Show>(this);
}

void SettingSwitch::OnDisable() {
    onLook_->OnClick().RemoveListener<&SettingSwitch::TurnOff>(this);
    offLook_->OnClick().RemoveListener<&SettingSwitch::TurnOn>(this);
    setting_->OnValueChanged().RemoveListener<&SettingSwitch::Show>(this);
}

void SettingSwitch::TurnOff() { Set(false); }

void SettingSwitch::TurnOn() { Set(true); }

// The on look is not touched: hiding the off look uncovers it.
void SettingSwitch::Show(bool on) {
    offLook_->GetObject().SetActive(!on);
    offMark_->SetActive(!on);
}

void SettingSwitch::Set(bool on) {
    setting_->SetValue(on);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("button");
}

}  // namespace orchard
