/*
 * Draws both pages from what is already loaded, then asks the facade for newer boards, whose
 * arrival redraws the pages through events. The button listeners last from enable to disable. The
 * facade listeners are added at the first opening that finds a facade and stay until destruction,
 * so the pages are also refreshed while the popup is closed.
 */
#include "ui/PopupRanking.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "online/Platform.h"
#include "ui/RankScrollView.h"

namespace orchard {

void PopupRanking::OnEnable() {
    Popup::OnEnable();
    UpdateAllPages();
    Platform* facade = Platform::Instance();
    if (facade != nullptr) {
        // Reads the flag and clears it in one step. With no facade this is not reached, so the
        // forced load is kept for a later opening.
        if (std::exchange(isFirstOpen_, false)) {
            facade->ForcedUpdateDailyLeaderboard();
            facade->ForcedUpdateAllTimeLeaderboard();
        } else {
            facade->UpdateDailyLeaderboard();
            facade->UpdateAllTimeLeaderboard();
        }
    }
    setup_.closeButton->OnClick().AddListener<&PopupRanking::Close>(this);
    // Only the unselected look of each tab is connected, since pressing the tab already shown has
    // nothing to change.
    setup_.dailyButtonInactive->OnClick().AddListener<&PopupRanking::SelectDaily>(this);
    setup_.allTimeButtonInactive->OnClick().AddListener<&PopupRanking::SelectAllTime>(this);
    // facade_ doubles as the mark that these listeners exist; without the test every reopening
    // would add them again.
    if (facade_ == nullptr && facade != nullptr) {
        facade_ = facade;
        facade_->OnUserLoaded().AddListener<&PopupRanking::UpdateAllPages>(this);
        facade_->OnLeaderboardUpdate().AddListener<&PopupRanking::UpdateAllPages>(this);
    }
}

void PopupRanking::OnDisable() {
    setup_.closeButton->OnClick().RemoveListener<&PopupRanking::Close>(this);
    setup_.dailyButtonInactive->OnClick().RemoveListener<&PopupRanking::SelectDaily>(this);
    setup_.allTimeButtonInactive->OnClick().RemoveListener<&PopupRanking::SelectAllTime>(this);
    Popup::OnDisable();
}

void PopupRanking::OnDestroy() {
    // A facade torn down first (the end of the run) took its listeners with it.
    if (facade_ == nullptr || facade_ != Platform::Instance()) return;
    facade_->OnUserLoaded().RemoveListener<&PopupRanking::UpdateAllPages>(this);
    facade_->OnLeaderboardUpdate().RemoveListener<&PopupRanking::UpdateAllPages>(this);
}

void PopupRanking::UpdateAllPages() {
    // Hidden pages are updated too, so switching tabs needs no reload.
    for (RankScrollView* page : setup_.tabPages) page->UpdateData();
}

void PopupRanking::SetCurrentTapPage(int index) {
    if (index < 0 || index >= static_cast<int>(setup_.tabPages.size())) return;
    currentIndex_ = index;
    for (std::size_t i = 0; i < setup_.tabPages.size(); ++i) setup_.tabPages[i]->GetObject().SetActive(static_cast<int>(i) == index);
    // Only pages 0 and 1 have tabs: with a third page, index 2 would show it and leave the tab
    // looks as they were.
    if (index > 1) return;
    const bool daily = index == 0;
    setup_.dailyButton->GetObject().SetActive(daily);
    setup_.dailyButtonInactive->GetObject().SetActive(!daily);
    setup_.allTimeButton->GetObject().SetActive(!daily);
    setup_.allTimeButtonInactive->GetObject().SetActive(daily);
}

void PopupRanking::SelectDaily() {
    SetCurrentTapPage(0);
    PlayClick();
}

void PopupRanking::SelectAllTime() {
    SetCurrentTapPage(1);
    PlayClick();
}

}  // namespace orchard
