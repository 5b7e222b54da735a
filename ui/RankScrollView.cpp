/*
 * Shows one leaderboard as a fixed set of rows plus a separate row for the player. The rows are
 * created once, at the first UpdateData, and every later call refills the same objects from the
 * board. The configured span selects the daily or the all-time pair of boards, and while enabled
 * the view listens to both boards of its pair. Each event leads to the same full redraw, so
 * UpdateData may be called at any time and in any order.
 */
#include "ui/RankScrollView.h"

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Language.h"
#include "online/LeaderboardInfo.h"
#include "online/Platform.h"
#include "settings/LocalizedString.h"
#include "ui/RankScrollViewItem.h"

namespace orchard {

namespace {

// Gives a pointer into the facade's own profiles, or nullptr for an unknown id. Callers use it at
// once and do not keep it.
const UserProfile* ProfileOf(const Platform& facade, const std::string& id) {
    const auto found = facade.UserProfiles().find(id);
    return found == facade.UserProfiles().end() ? nullptr : &found->second;
}

void ShowPlayer(const RankScrollViewItem& item, const UserProfile& profile) {
    item.ShowName(profile.UserName);
    item.ShowPicture(profile.Image);
}

/// A row past the end of the board shows nothing of the player it showed before.
void Clear(const RankScrollViewItem& item) {
    item.GetObject().SetActive(false);
    item.Rank()->SetValue({});
    item.Nickname()->SetValue({});
    item.Score()->SetValue({});
    item.ShowPicture(nullptr);
}

}  // namespace

void RankScrollView::OnEnable() {
    // Catches up with whatever changed while the view had no listeners; from here on the events do
    // it.
    UpdateData();
    // Remembered so that OnDisable can tell whether the facade it subscribed to is still the
    // current one.
    heard_ = Platform::Instance();
    if (heard_ == nullptr) return;
    Board(*heard_).OnUpdate().AddListener<&RankScrollView::UpdateData>(this);
    MyBoard(*heard_).OnUpdate().AddListener<&RankScrollView::UpdateData>(this);
}

void RankScrollView::OnDisable() {
    // A facade torn down first took its views' listeners with it.
    if (heard_ != nullptr && heard_ == Platform::Instance()) {
        Board(*heard_).OnUpdate().RemoveListener<&RankScrollView::UpdateData>(this);
        MyBoard(*heard_).OnUpdate().RemoveListener<&RankScrollView::UpdateData>(this);
    }
    heard_ = nullptr;
}

LeaderboardInfo& RankScrollView::Board(Platform& facade) const {
    // Any span other than Daily selects the all-time board; MyBoard must choose the same way, or
    // the player's row would mix two boards.
    return setup_.span == LeaderboardUpdateCycle::Daily ? facade.DailyLeaderboard() : facade.AllTimeLeaderboard();
}

LeaderboardInfo& RankScrollView::MyBoard(Platform& facade) const {
    return setup_.span == LeaderboardUpdateCycle::Daily ? facade.MyDailyLeaderboard() : facade.MyAllTimeLeaderboard();
}

void RankScrollView::CreateItems() {
    const engine::Prefab* templates[] = {&setup_.rankItemGold, &setup_.rankItemSilver, &setup_.rankItemBronze};
    for (int place = 1; place <= kRows; ++place) {
        // Places 1 to 3 take gold, silver and bronze from indexes 0 to 2; from place 4 on the
        // normal row is used.
        const engine::Prefab& recipe = place <= 3 ? *templates[place - 1] : setup_.rankItemNormal;
        engine::Object* row = engine::Instantiate(recipe, setup_.content);
        auto* item = row != nullptr ? row->GetComponent<RankScrollViewItem>() : nullptr;
        // Keeps null out of items_, which UpdateData dereferences unchecked.
        if (item == nullptr) continue;
        // Rows hang downward from the top: with a pitch of 100, place 3 sits at y = -200.
        row->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -setup_.rowPitch * static_cast<float>(place - 1)});
        item->ShowPlace(place);
        row->SetActive(true);
        items_.push_back(item);
    }
    // Set even if some rows could not be made, so creation is tried only once.
    isInitialized_ = true;
}

void RankScrollView::UpdateData() {
    // Done before the facade check, so the rows exist even when there is no facade to fill them.
    if (!isInitialized_) CreateItems();
    Platform* facade = Platform::Instance();
    if (facade == nullptr) return;
    const LeaderboardInfo& board = Board(*facade);
    const RankScrollViewItem& mine = *setup_.myRankItem;
    const bool rightToLeft = IsRightToLeft(CurrentLanguage());
    mine.FaceReader(rightToLeft);
    if (const UserProfile* me = ProfileOf(*facade, MyBoard(*facade).UserID())) ShowPlayer(mine, *me);

    int myPosition = -1;
    bool found = false;
    const auto& scores = board.Scores();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const RankScrollViewItem& row = *items_[i];
        // With 3 scores, rows 0 to 2 are filled and every row from index 3 on is cleared and
        // hidden.
        if (i >= scores.size()) {
            Clear(row);
            continue;
        }
        const LeaderboardElement& entry = *scores[i];
        row.GetObject().SetActive(true);
        row.FaceReader(rightToLeft);
        row.Rank()->SetValue(engine::ToText(entry.Rank));
        row.Score()->SetValue(engine::ToText(entry.Value));
        if (const UserProfile* player = ProfileOf(*facade, entry.UserID)) ShowPlayer(row, *player);
        // Two empty ids would compare equal, so an entry without an id is never taken for the
        // player.
        if (!entry.UserID.empty() && entry.UserID == board.UserID()) {
            // The place is counted from the row, not read from entry.Rank: index 4 gives place 5.
            myPosition = static_cast<int>(i) + 1;
            mine.Score()->SetValue(engine::ToText(entry.Value));
            found = true;
        }
    }
    // A player outside the rows still gets a score, taken from the board's own value.
    if (!found) mine.Score()->SetValue(engine::ToText(board.Value()));
    // The -1 stands for not found and becomes the kBeyondRows text; ShowPlace receives the -1
    // itself.
    mine.Rank()->SetValue(myPosition == -1 ? kBeyondRows : engine::ToText(myPosition));
    mine.ShowPlace(myPosition);
    // The notice is optional, and it depends on the board's scores rather than on how many rows
    // were made.
    if (setup_.noScores != nullptr) setup_.noScores->SetActive(scores.empty());
}

}  // namespace orchard
