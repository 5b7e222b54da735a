#pragma once

#include <string>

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
class CoinClaimButton;
class GoogleSheetTable;
class TweenUI;
class VariableInt;

/// The screen that ends a game: it slides in, rolls the final score up, shows the box as it was
/// when the game ended and the best score, and offers sharing, the leaderboards, a new game and
/// free coins for a rewarded ad (three claims a day). The game stays paused until its restart
/// button starts the new game; closing it releases every popup and pause.
class PopupGameover : public Popup {
public:
    static constexpr float kRevealSeconds = 1.0f;

    struct Setup {
        VariableInt* score = nullptr;
        CloudData* cloudData = nullptr;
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
        /// The free coins, which pay with the counter behind catching up at once.
        CoinClaimButton* claim = nullptr;
        const GoogleSheetTable* table = nullptr;
        /// Templates of what the share button shares.
        std::string shareSubjectID;
        std::string shareTextID;
        std::string shareUrlID;
    };

    explicit PopupGameover(Setup setup);

    /// Shows the popup and slides it in; the score rolls up once it is in place.
    void Open() override;
    /// Where the claim window reads the time.
    void SetClock(UtcClock clock);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartReveal();
    void LoadScreenshot();
    void Share();
    void ShowRanking();
    void Restart();
    engine::Task Co_Score();

    Setup setup_;
    engine::Vector2 designedFrameSize_;
};

}  // namespace orchard
