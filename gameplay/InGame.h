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
/// the ring of evolution in the equipped skin with the kinds this game has reached marked, and the buttons to the settings, the shop, the
/// leaderboards and (in development builds) the debug tools, and the coin counter on the shop
/// button, where flying coins land.
class InGame : public engine::Component {
public:
    /// Seconds of each half of the hanger light's pulse, and its smallest and largest scale.
    static constexpr float kHangerLightHalfPeriod = 1.0f;
    static constexpr float kHangerLightMinScale = 1.1f;
    static constexpr float kHangerLightMaxScale = 1.3f;
    /// A slot of the ring swells to this scale and back over these seconds when its kind is first
    /// reached in a game.
    static constexpr float kSlotPopScale = 1.4f;
    static constexpr float kSlotPopSeconds = 0.35f;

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
        /// Element `i` shows kind `i`.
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
    void OnScoreChanged(int score);
    void ShowMaxScore(int maxScore);
    void ShowCloudMaxScore();
    void OnGameDataLoaded();
    void OnGameReset();
    /// Takes in the kinds in play: the held fruit, what a merge made, what a saved game restored.
    /// `pop` swells the slot of a kind reached for the first time in the game.
    void ReachFruitsInPlay(bool pop);
    /// Every slot up to the largest kind reached in full colour, the others faded.
    void ShowReached();
    void PopSlot(int kind);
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
    engine::Task Co_SlotPop();

    Setup setup_;
    VariableInt* skin_ = nullptr;
    int currentFruit_ = 0;
    float popInCounter_ = 0.0f;
    bool popInRunning_ = false;
    // The largest kind in play at any moment of this game, -1 before the first fruit; every kind
    // below it is reached, as kinds grow only one from the other.
    int reachedKind_ = -1;
    int poppingSlot_ = -1;
    float slotPopTime_ = 0.0f;
    bool slotPopRunning_ = false;
    bool subscribed_ = false;
};

}  // namespace orchard
