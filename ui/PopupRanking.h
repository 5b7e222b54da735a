#pragma once

#include <vector>

#include "ui/Popup.h"

namespace engine {
class Button;
}

namespace orchard {

class Platform;
class RankScrollView;

/// The game's score leaderboard inside the game, on two pages: the daily board (page 0) and the
/// all-time board (page 1), each a `RankScrollView`. Every opening asks the platform facade to
/// reload both boards: at once the first time, later only those not loaded within the facade's
/// period. Whatever the facade brings, boards or names, shows on every page, open or not.
class PopupRanking : public Popup {
public:
    struct Setup {
        engine::Button* closeButton = nullptr;
        /// Each tab in its selected and its unselected look; exactly one of a pair is shown.
        engine::Button* dailyButton = nullptr;
        engine::Button* dailyButtonInactive = nullptr;
        engine::Button* allTimeButton = nullptr;
        engine::Button* allTimeButtonInactive = nullptr;
        /// Page 0 the daily board, page 1 the all-time board.
        std::vector<RankScrollView*> tabPages;
    };

    explicit PopupRanking(Setup setup) : setup_(std::move(setup)) {}

    [[nodiscard]] int CurrentIndex() const { return currentIndex_; }
    /// Shows page `index` alone, with its tab selected; an index that is no page changes nothing.
    void SetCurrentTapPage(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateAllPages();
    void SelectDaily();
    void SelectAllTime();

    Setup setup_;
    int currentIndex_ = 0;
    bool isFirstOpen_ = true;
    /// The facade heard from the first opening on, for as long as the popup lives.
    Platform* facade_ = nullptr;
};

}  // namespace orchard
