/*
 * Shows and hides a panel through its object's active state. Open and Close only switch that
 * state; the pause and the events follow from OnEnable and OnDisable.
 */
#include "ui/Popup.h"

#include "gameplay/GameManager.h"
#include "settings/AudioManager.h"

namespace orchard {

void Popup::Open() {
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
}

void Popup::Close() {
    if (GameManager* game = GameManager::Instance()) game->SetUITouchCount(kInputCooldownChecks);
    if (GetObject().ActiveSelf()) GetObject().SetActive(false);
    if (kind_ != PopupKind::PopupLoading) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("close");
    }
}

void Popup::PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("button");
}

bool Popup::IsOpen() const { return GetObject().ActiveSelf(); }

void Popup::OnEnable() {
    if (GameManager* game = GameManager::Instance(); game && HoldsPause()) game->Pause();
    onOpen_.Invoke();
}

// Decides by the current kind whether to resume, so the kind must not change while the popup is
// shown, or pauses and resumes no longer pair up.
void Popup::OnDisable() {
    if (GameManager* game = GameManager::Instance(); game && HoldsPause()) game->Resume();
    onClose_.Invoke();
}

}  // namespace orchard
