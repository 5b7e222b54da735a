#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "gameplay/FruitDisplay.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Task;
class Text;
}  // namespace engine

namespace orchard {

class CloudData;
class TweenUI;
class VariableInt;

/// The heads-up display of the game: the score and best score, the next fruit with its pop-in,
/// the ring of evolution in the equipped skin, and the buttons to the settings, the shop, the
/// leaderboards and (in development builds) the debug tools, and the coin counter on the shop
/// button, where flying coins land.
class InGame : public engine::Component {
public:
    /// Seconds of each half of the hanger light's pulse, and its smallest and largest scale.
    static constexpr float kHangerLightHalfPeriod = 1.0f;
    static constexpr float kHangerLightMinScale = 1.1f;
    static constexpr float kHangerLightMaxScale = 1.3f;

    struct Setup {
        FruitDisplay next;
        engine::Text* scoreText = nullptr;
        engine::Text* maxScoreText = nullptr;
        engine::Button* settingsButton = nullptr;
        engine::Button* shopButton = nullptr;
        engine::Button* skinShopButton = nullptr;
        engine::Button* rankingButton = nullptr;
#if ORCHARD_DEVELOPMENT
        engine::Button* debugButton = nullptr;
#endif
        CloudData* cloudData = nullptr;
        /// The game controller's score.
        VariableInt* score = nullptr;
        engine::RectTransform* redDot = nullptr;
        TweenUI* tween = nullptr;
        engine::RectTransform* hangerLight = nullptr;
        std::vector<FruitDisplay> displays;
        VariableInt* coin = nullptr;
        VariableInt* coinPrev = nullptr;
        /// The coin counter's coin picture.
        engine::RectTransform* coinIcon = nullptr;
    };

    explicit InGame(Setup setup) : setup_(std::move(setup)) {}

    /// Where flying coins land, in screen pixels: the coin counter's coin, wherever the layout
    /// has put it by the time a coin leaves.
    [[nodiscard]] engine::Vector2 CoinTarget() const;
    /// A flying coin arrived: the balance shown catches up, the badge shows and the button bounces.
    void Tween();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowScore(int score);
    void ShowMaxScore(int maxScore);
    void ShowCloudMaxScore();
    void ShowScoreAgain();
    void ShowNextFruit(int kind);
    void OnSkinChanged(int skin);
    /// The next fruit and the ring in the equipped skin.
    void ShowSkin();
    void ShowFruit(int kind);
    void OpenSettings();
    void OpenShop();
    void OpenSkinShop();
    void OpenRanking();
#if ORCHARD_DEVELOPMENT
    void OpenDebug();
#endif
    engine::Task Co_PopIn();
    engine::Task Co_HangerLight();

    Setup setup_;
    VariableInt* skin_ = nullptr;
    int currentFruit_ = 0;
    float popInCounter_ = 0.0f;
    bool popInRunning_ = false;
    bool subscribed_ = false;
};

}  // namespace orchard
