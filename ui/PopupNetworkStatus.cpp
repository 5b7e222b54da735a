#include "ui/PopupNetworkStatus.h"

#include "engine/Services.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "gameplay/GameManager.h"

namespace orchard {

namespace {
constexpr int kOfflineMode = 0;
constexpr int kOnlineMode = 1;
}  // namespace

void PopupNetworkStatus::SetMode(int num) {
    mode_ = num;
    if (num != kOfflineMode && num != kOnlineMode) return;
    setup_.text1->SetActive(num == kOfflineMode);
    setup_.text2->SetActive(num == kOnlineMode);
}

void PopupNetworkStatus::OnEnable() {
    Popup::OnEnable();
    // The message too, not only the mode: a showing left in the other mode must not open saying
    // the connection is back while its OK starts a new game.
    SetMode(kOfflineMode);
    setup_.okButton->OnClick().AddListener<&PopupNetworkStatus::OkClick>(this);
}

void PopupNetworkStatus::OnDisable() {
    keepsGame_ = false;
    setup_.okButton->OnClick().RemoveListener<&PopupNetworkStatus::OkClick>(this);
    Popup::OnDisable();
}

void PopupNetworkStatus::OkClick() {
    if (mode_ == kOnlineMode) {
        engine::GetApplication().Quit();
    } else if (mode_ == kOfflineMode) {
        GameManager* game = GameManager::Instance();
        if (game != nullptr && !keepsGame_) game->ResetGame();
        Close();
    }
}

}  // namespace orchard
