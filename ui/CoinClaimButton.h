#pragma once

#include <string>

#include "engine/core/Component.h"
#include "gameplay/RewardedAdRequest.h"
#include "ui/CoinRewardWindow.h"
#include "ui/UtcClock.h"

namespace engine {
class Button;
class Object;
class Task;
}  // namespace engine

namespace orchard {

class GoogleSheetTable;
class LocalizedString;
class VariableLanguage;

/// A popup's free-coin claim: its button asks for a rewarded ad while claims of the day are left
/// (`CoinRewardWindow`, shared by every popup that offers it), and the marks and the line under
/// it say how many are left or, once none is, how long until the next set. It answers only its
/// own rewarded request: a failure of that request opens the network-status popup, which holds
/// its own pause and leaves the game as it is, as nothing was lost; other requests' answers are
/// not its own. The grant holds only what lives for the whole run, as the popup may be gone by then.
///
/// It lives on the button's object, inside its popup, and is enabled and disabled with it.
class CoinClaimButton : public engine::Component {
public:
    /// Whether the coin counter behind the popup catches up with a claim's coins at once, or is
    /// left to the popup, which shows the balance counting up itself and hands it on after.
    enum class Counter { CatchUp, LeftToPopup };

    struct Setup {
        engine::Button* button = nullptr;
        /// Shown while claims are left: the badge, and the mark that the claim is free (optional).
        engine::Object* redDot = nullptr;
        engine::Object* freeMark = nullptr;
        /// "n left today" while claims are left, the countdown to the next set once none is.
        LocalizedString* claimsLeftText = nullptr;
        LocalizedString* rewardTimeText = nullptr;
        const GoogleSheetTable* table = nullptr;
        /// Templates of `table` with {0} for the claims left and for the countdown.
        std::string claimsLeftTemplate;
        std::string nextClaimTemplate;
        VariableLanguage* language = nullptr;
        UtcClock clock = SystemUtcTicks;
        Counter counter = Counter::CatchUp;
    };

    CoinClaimButton(Setup setup, CoinRewardWindow claims) : setup_(std::move(setup)), claims_(claims) {}

    /// Where the claim window reads the time.
    void SetClock(UtcClock clock) { setup_.clock = std::move(clock); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowClaims();
    void Claim();
    void OnRewardedFailed(int id);
    void OnRewardedClosed(int id);
    engine::Task Co_ClaimWindow();

    Setup setup_;
    CoinRewardWindow claims_;
    RewardedAdRequest request_;
};

}  // namespace orchard
