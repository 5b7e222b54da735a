#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/CoinRewardWindow.h"
#include "ui/Popup.h"
#include "ui/UtcClock.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Task;
class Text;
}  // namespace engine

namespace orchard {

class CloudData;
class GoogleSheetTable;
class LocalizedString;
class TweenUI;
class VariableInt;
class VariableLanguage;

/// The screen that ends a game: it slides in, rolls the final score up, shows the box as it was
/// when the game ended and the best score, and offers sharing, the leaderboards, a new game and
/// free coins for a rewarded ad (three claims a day). The game stays paused until its restart
/// button starts the new game; closing it releases every popup and pause.
class PopupGameover : public Popup {
public:
    static constexpr float kRevealSeconds = 1.0f;

    struct Setup {
        VariableInt* score = nullptr;
        VariableLanguage* language = nullptr;
        CloudData* cloudData = nullptr;
        UtcClock clock = SystemUtcTicks;
        /// The part that slides in.
        TweenUI* tween = nullptr;
        engine::Text* scoreText = nullptr;
        engine::Text* bestText = nullptr;
        /// The badge that says the game that ended beat the best score.
        engine::Object* newBest = nullptr;
        /// The box screenshot, and the frame around it that takes the picture's shape within the
        /// frame's designed size.
        engine::Image* screenshotImage = nullptr;
        engine::RectTransform* screenshotFrame = nullptr;
        engine::Button* shareButton = nullptr;
        engine::Button* rankingButton = nullptr;
        engine::Button* restartButton = nullptr;
        engine::Button* coinRewardButton = nullptr;
        engine::Object* redDot = nullptr;
        /// "n left today" while claims are left, the countdown to the next set once none is.
        LocalizedString* claimsLeftText = nullptr;
        LocalizedString* rewardTimeText = nullptr;
        const GoogleSheetTable* table = nullptr;
        /// Templates of what the share button shares.
        std::string shareSubjectID;
        std::string shareTextID;
        std::string shareUrlID;
    };

    PopupGameover(Setup setup, CoinRewardWindow claims);

    /// Shows the popup and slides it in; the score rolls up once it is in place.
    void Open() override;
    /// Where the claim window reads the time.
    void SetClock(UtcClock clock) { setup_.clock = std::move(clock); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartReveal();
    void ShowClaims();
    void LoadScreenshot();
    void Share();
    void ShowRanking();
    void Restart();
    void ClaimCoins();
    void OnRewardedFailed(int id);
    void OnRewardedClosed(int id);
    void ShowNetworkStatus();
    engine::Task Co_Score();
    engine::Task Co_ClaimWindow();

    Setup setup_;
    CoinRewardWindow claims_;
    engine::Vector2 designedFrameSize_;
    /// The claim's rewarded request while its ad is out; the popup answers no other request.
    std::optional<int> claimRequest_;
    /// Failures raised while the claim's request is being made, before its id is known.
    bool requesting_ = false;
    std::vector<int> failedWhileRequesting_;
};

}  // namespace orchard
