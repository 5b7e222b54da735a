/*
 * Forwards a button press to the tab's control with the index the control gave it.
 */
#include "ui/Tab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "settings/AudioManager.h"
#include "ui/TabControl.h"

namespace orchard {

void Tab::Awake() { TakeOwnParts(); }

void Tab::TakeOwnParts() {
    // A part already set is kept, so running this early from `TabControl::AddTab` and again from
    // `Awake` does no harm.
    if (tabButton_ == nullptr) tabButton_ = GetComponent<engine::Button>();
    if (tabImage_ == nullptr) tabImage_ = GetComponent<engine::Image>();
}

void Tab::OnEnable() {
    if (tabButton_) tabButton_->OnClick().AddListener<&Tab::Select>(this);
}

void Tab::OnDisable() {
    if (tabButton_) tabButton_->OnClick().RemoveListener<&Tab::Select>(this);
}

void Tab::Select() {
    // Without a control the press selects nothing but still plays the sound.
    if (tabControl_) tabControl_->Navigate(index_);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("button");
}

}  // namespace orchard
