/*
 * Connects the debug popup's buttons to small handlers, which pass the request on to a manager
 * singleton or switch one of the two panels. Enabling refills the fruit drop-down and adds the
 * handlers; disabling removes them and hides the panels. A handler that needs a singleton looks it
 * up at the click and does nothing when there is none, so the popup can also open where, say, no
 * game is running.
 */
#include "ui/debug/PopupDebug.h"

#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "gameplay/FruitKind.h"
#include "gameplay/FruitSettings.h"
#include "gameplay/GameManager.h"
#include "online/Platform.h"
#include "settings/SettingManager.h"
#include "ui/PopupManager.h"
#include "ui/debug/CloudDataScrollView.h"
#include "ui/debug/LogScrollView.h"

namespace orchard {

namespace {

/// The kinds the hand can hold: those that occur in play.
constexpr int kHeldKinds = static_cast<int>(FruitKind::Eleven) + 1;

// The handler is a template argument, so adding and removing name the same member function, and
// the one list in Listen serves both directions. A new button needs a single line there.
template <auto Handler>
void ListenToClick(engine::Button* button, PopupDebug* popup, bool on) {
    if (on) {
        button->OnClick().AddListener<Handler>(popup);
    } else {
        button->OnClick().RemoveListener<Handler>(popup);
    }
}

}  // namespace

void PopupDebug::OnEnable() {
    Popup::OnEnable();
    // Filled at each enabling rather than once, so the pictures follow a skin changed since the
    // last opening.
    ShowFruitKinds();
    Listen(true);
}

void PopupDebug::OnDisable() {
    // Pairs with the Listen(true) of OnEnable, so handlers do not pile up over repeated openings.
    Listen(false);
    // The panels are a view of the moment; the next opening starts on the tools.
    HideLog();
    HideCloudData();
    Popup::OnDisable();
}

void PopupDebug::Listen(bool on) {
    ListenToClick<&PopupDebug::Close>(setup_.closeButton, this, on);
    ListenToClick<&PopupDebug::SpawnFruit>(setup_.spawnFruitButton, this, on);
    ListenToClick<&PopupDebug::LoseGame>(setup_.gameOverButton, this, on);
    ListenToClick<&PopupDebug::ShowLog>(setup_.logButton, this, on);
    ListenToClick<&PopupDebug::HideLog>(setup_.logCloseButton, this, on);
    ListenToClick<&PopupDebug::ShowAllLeaderboards>(setup_.showAllLeaderboardUIButton, this, on);
    ListenToClick<&PopupDebug::ShowDailyLeaderboard>(setup_.dailyLeaderboardButton, this, on);
    ListenToClick<&PopupDebug::ShowAllTimeLeaderboard>(setup_.allTimeLeaderboardButton, this, on);
    ListenToClick<&PopupDebug::OpenRanking>(setup_.rankingButton, this, on);
    ListenToClick<&PopupDebug::ShowMediationDebugger>(setup_.showMediationDebuggerButton, this, on);
    ListenToClick<&PopupDebug::ShowCloudData>(setup_.cloudDataButton, this, on);
    ListenToClick<&PopupDebug::HideCloudData>(setup_.cloudDataCloseButton, this, on);
    ListenToClick<&PopupDebug::ClearStorageData>(setup_.storageDataClearButton, this, on);
    ListenToClick<&PopupDebug::AddCoins>(setup_.coinButton, this, on);
}

void PopupDebug::ShowFruitKinds() {
    GameManager* game = GameManager::Instance();
    std::vector<engine::DropdownOption> options;
    for (int kind = 0; kind < kHeldKinds; ++kind) {
        // Without a game, or a look for the kind, the option keeps its number and has no picture.
        const FruitSkinData* look = game ? game->GetFruitSettings().Look(static_cast<FruitKind>(kind)) : nullptr;
        // Captions count from 1 while kinds count from 0, so kind 0 reads "1".
        options.push_back({std::to_string(kind + 1), look ? look->Sprite : nullptr, nullptr});
    }
    setup_.dropdown->SetOptions(std::move(options));
}

void PopupDebug::SpawnFruit() {
    // The option's index is the fruit's kind, cast here to the pool's enumeration, so the two must
    // number the fruits alike. Picking the caption "3" passes the value 2.
    if (GameManager* game = GameManager::Instance()) game->ChangeCurrentFruit(static_cast<ObjectPoolKind>(setup_.dropdown->Value()));
}

void PopupDebug::LoseGame() {
    if (GameManager* game = GameManager::Instance()) game->LoseGame();
}

// Activation runs LogScrollView::OnEnable, which lists the lines kept so far; lines logged while
// the panel is open appear at its next showing.
void PopupDebug::ShowLog() { setup_.logScrollView->GetObject().SetActive(true); }

void PopupDebug::HideLog() { setup_.logScrollView->GetObject().SetActive(false); }

void PopupDebug::ShowAllLeaderboards() {
    if (Platform* platform = Platform::Instance()) platform->ShowAllLeaderboardUI();
}

void PopupDebug::ShowDailyLeaderboard() {
    if (Platform* platform = Platform::Instance()) platform->ShowDailyLeaderboardUI();
}

void PopupDebug::ShowAllTimeLeaderboard() {
    if (Platform* platform = Platform::Instance()) platform->ShowAllTimeLeaderboardUI();
}

void PopupDebug::OpenRanking() {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(PopupKind::PopupRanking);
}

void PopupDebug::ShowMediationDebugger() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowMediationDebugger();
}

void PopupDebug::ShowCloudData() { setup_.cloudDataScrollView->GetObject().SetActive(true); }

void PopupDebug::HideCloudData() { setup_.cloudDataScrollView->GetObject().SetActive(false); }

void PopupDebug::ClearStorageData() {
    if (SettingManager* settings = SettingManager::Instance()) settings->Clear();
}

void PopupDebug::AddCoins() {
    if (GameManager* game = GameManager::Instance()) game->IncreaseCoin(kCoinsPerPress);
}

}  // namespace orchard
