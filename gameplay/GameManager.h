#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/events/Event.h"
#include "engine/scene/Singleton.h"
#include "gameplay/AutosaveTimer.h"
#include "gameplay/FruitKind.h"
#include "gameplay/ObjectPoolKind.h"
#include "gameplay/RewardedAdRequest.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Task;
class Transform;
}  // namespace engine

namespace orchard {

class CloudData;
class Deadline;
class DottedLine;
class Fruit;
class FruitSettings;
class LetterBox;
struct BoxLimits;
struct GameData;
class ObjectShaker;
class TimelineController;
class Tween;
class VariableBool;
class VariableInt;

/// What a run of play has done so far, for the runner's summary and the benchmarks.
struct PlayStats {
    int drops = 0;
    int merges = 0;
    int losses = 0;
    /// Games that ended, their score reported and the box emptied.
    int games = 0;
    /// Last chances granted: the rewarded ad watched to its end.
    int lastChances = 0;
    int largestKind = -1;
};

/// Runs one game in the game scene: holds the next fruit under the top of the box, moves it with
/// the player's finger, drops it on release, brings the next one after a cooldown and deals the
/// one after that. Owns the score, counts the pauses of game time, ends and restarts games and
/// saves the game in progress. The hub through which the rest of play reaches the catalogue,
/// the celebrations, the coins and the vibrator.
class GameManager : public engine::Singleton<GameManager, engine::SingletonLifetime::Scene> {
public:
    static constexpr float kDropDelay = 0.25f;
    static constexpr float kLineVisibleDelay = 0.05f;
    static constexpr int kFramesPerSecond = 60;
    static constexpr const char* kGameDataKey = "GameData";
    /// The aim moves in steps of 1/1024 world unit: finer than a pixel on any screen the runner
    /// opens (at most about 450 pixels a unit), and far coarser than the rounding of a touch's trip
    /// through a screen's pixels, so a touch aimed at a step aims at it on every screen size.
    static constexpr float kAimStepsPerUnit = 1024.0f;

    /// The scene's objects and the shared data the controller works with.
    struct Setup {
        FruitSettings* fruitSettings = nullptr;
        engine::Transform* dropline = nullptr;
        Deadline* deadline = nullptr;
        engine::Transform* bottomLine = nullptr;
        engine::Transform* cat = nullptr;
        DottedLine* line = nullptr;
        engine::Transform* dropLeft = nullptr;
        engine::Transform* dropRight = nullptr;
        engine::Transform* screenshotLD = nullptr;
        engine::Transform* screenshotRU = nullptr;
        engine::Object* fanfare01 = nullptr;
        engine::Object* fanfare02 = nullptr;
        engine::Object* fanfare03 = nullptr;
        engine::Object* fireworks = nullptr;
        TimelineController* gameoverTimeline = nullptr;
        ObjectShaker* shaker = nullptr;
        std::array<Tween*, 4> doges{};
        /// The full-screen flash and its two colours.
        engine::SpriteRenderer* flash = nullptr;
        engine::Color startColor{1.0f, 1.0f, 1.0f, 0.0f};
        engine::Color endColor{1.0f, 1.0f, 1.0f, 0.9f};
        VariableInt* score = nullptr;
        VariableBool* vibration = nullptr;
        VariableInt* coin = nullptr;
        VariableInt* coinPrev = nullptr;
        CloudData* cloudData = nullptr;
        float reloadCooldown = 0.5f;
        ObjectPoolKind firstNextFruit = ObjectPoolKind::Fruit1;
    };

    explicit GameManager(const Setup& setup);

    [[nodiscard]] FruitSettings& GetFruitSettings() const { return *setup_.fruitSettings; }
    [[nodiscard]] ObjectPoolKind NextFruitKind() const { return nextFruitKind_; }
    [[nodiscard]] ObjectPoolKind CurrentFruitKind() const { return currentFruitKind_; }
    /// Raised with the next kind whenever it is set, even to the same kind.
    [[nodiscard]] engine::Event<int>& OnNextFruitChanged() { return onNextFruitChanged_; }
    /// Raised at the end of a successful load of the saved game.
    [[nodiscard]] engine::Event<>& OnGameDataLoaded() { return onGameDataLoaded_; }
    /// Raised when the held fruit is let go.
    [[nodiscard]] engine::Event<>& OnFruitDropped() { return onFruitDropped_; }
    /// Raised once a new game has started with an empty box.
    [[nodiscard]] engine::Event<>& OnGameReset() { return onGameReset_; }
    [[nodiscard]] float ReloadCooldown() const { return setup_.reloadCooldown; }
    [[nodiscard]] float DropDelay() const { return kDropDelay; }
    [[nodiscard]] VariableInt& Score() const { return *setup_.score; }
    [[nodiscard]] VariableInt& Coin() const { return *setup_.coin; }
    [[nodiscard]] CloudData& GetCloudData() const { return *setup_.cloudData; }
    [[nodiscard]] Fruit* FallingFruit() const { return fallingFruit_; }
    [[nodiscard]] engine::Vector3 LastDropPosition() const { return lastDropPosition_; }
    [[nodiscard]] bool LastChanceSequenceFlag() const { return lastChanceSequenceFlag_; }
    [[nodiscard]] bool IsApplicationBackground() const { return isApplicationBackground_; }
    /// The world height at which the held fruit waits.
    [[nodiscard]] float DropY() const;
    /// World x of the inner left and right walls, and world y of the floor.
    [[nodiscard]] float DropLeftX() const;
    [[nodiscard]] float DropRightX() const;
    [[nodiscard]] float BottomY() const;
    /// The aim step nearest to world x, where a touch there aims before the walls clamp it.
    [[nodiscard]] static float AimStepNearest(float x);
    [[nodiscard]] Fruit* CurrentFruit() const { return curFruit_; }
    void SetCurrentFruit(Fruit* fruit) { curFruit_ = fruit; }
    [[nodiscard]] bool ReloadFlag() const { return reloadFlag_; }
    void SetReloadFlag(bool flag) { reloadFlag_ = flag; }
    [[nodiscard]] bool IsLastChanceUsed() const { return isLastChanceUsed_; }
    void SetIsLastChanceUsed(bool used) { isLastChanceUsed_ = used; }
    [[nodiscard]] bool DuringLastChance() const { return duringLastChance_; }
    void SetDuringLastChance(bool during) { duringLastChance_ = during; }
    /// Frames of input still to be ignored.
    [[nodiscard]] int UITouchCount() const { return uiTouchCount_; }
    void SetUITouchCount(int frames) { uiTouchCount_ = frames; }
    [[nodiscard]] int PauseCount() const { return pauseCount_; }
    [[nodiscard]] const PlayStats& Stats() const { return stats_; }
    /// Whether the game that ended last beat the best score the account held when it ended.
    [[nodiscard]] bool EndedWithNewBest() const { return endedWithNewBest_; }
    [[nodiscard]] Deadline& GetDeadline() const { return *setup_.deadline; }

    /// Drops the held fruit; ignored without one or within `kDropDelay` of its arrival.
    void Drop();
    /// Replaces the held fruit by a fresh one of `kind`, at the current aim.
    void ChangeCurrentFruit(ObjectPoolKind kind);
    /// A new free fruit of `kind` at a local position and rotation (degrees), under physics and
    /// kept from merging for its first moments.
    Fruit* CreateFruit(ObjectPoolKind kind, engine::Vector3 localPosition, engine::Vector3 localEulerAngles);

    /// Stops game time (counted: every Pause needs its Resume).
    void Pause();
    /// Releases one pause; time runs again with the last. Without a pause it does nothing.
    void Resume();
    /// Closes every popup but the loading popup and releases every pause.
    void ForceResume();

    /// A fruit stayed over the deadline: offers the last chance, or ends the game.
    void LoseGame();
    /// Starts the game-over sequence.
    void GameOver();
    // Steps of the game-over sequence.
    void EndGame();
    void TakeScreenshot();
    void Flash();
    void OpenGameoverPopup();
    void AnimateDoge01();
    void AnimateDoge02();
    void AnimateDoge03();
    void AnimateDoge04();
    /// The fourth cut-in with a completion callback and an interrupt fired at `interruptTime`.
    void AnimateDoge04(std::function<void()> callback, std::function<void()> interrupt, float interruptTime);
    void AnimateFanfare01();
    void AnimateFanfare02();
    void AnimateFanfare03();
    void AnimateFireworks();
    /// Starts a new game: empties the box, zeroes the score, offers an interstitial, saves.
    void ResetGame();

    /// The last-chance offer was taken: the game stays paused through the whole sequence, the
    /// chance of this game is spent, and a rewarded ad is asked for. Only its reward starts the
    /// sequence (the letterbox, then the player's pick of a fruit to replace).
    void ActivateLastChance();
    /// Asks for a rewarded ad with the callback that grants its reward, and returns the request's id.
    using RewardedAdShow = std::function<int(std::function<void()> rewarded)>;
    /// The ad manager shows the last chance's ad; a test stands in for the ad network here.
    void SetRewardedAdShow(RewardedAdShow show) { showRewardedAd_ = std::move(show); }

    /// Vibrates for `milliseconds` when the vibration switch is on.
    void Vibrate(std::int64_t milliseconds);
    /// The box's rectangle on the screen, in pixels from the lower-left.
    [[nodiscard]] engine::Rect GetBoxArea() const;
    /// Shakes the camera.
    void ShakeCamera();

    void IncreaseCoin(std::int32_t amount);
    void SetPreviousCoin();

    /// Writes the game in progress to the key-value store and flushes it; while a fruit lies
    /// wholly above the deadline the last save is kept instead.
    void Save();
    /// Writes an empty game that keeps only the no-ads flag.
    void SaveEmpty();
    /// Restores the stored game; a faulty or finished one leaves a fresh game.
    void Load();
    void SaveAndQuit();
    /// Opens the share sheet with a subject and a link, and no picture or message.
    void Share(const std::string& subject, const std::string& url);
    void Quit();

    /// The fruits a save keeps: every fruit in play but the held one and one just dropped that
    /// a restore hands back.
    [[nodiscard]] int FruitsInBox() const;

    /// Counts a merge of two fruits of `kind`, for the run's figures.
    void RecordMerge(int kind);

    /// Play changed the box (a merge, a landed drop): it is saved once it has settled.
    void MarkBoxChanged();
    /// The dropped fruit touched something for the first time.
    void LandFallingFruit();
    /// Whether a change of the box waits for its autosave.
    [[nodiscard]] bool IsAutosavePending() const { return autosave_.IsPending(); }

protected:
    void OnSingletonAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Reload();
    void HandleInput();
    void Aim(engine::Vector2 screenPosition);
    void ChooseNextFruit();
    void SetNextFruit(ObjectPoolKind kind);
    /// Takes a fruit of `kind` and holds it still, touching nothing, at (x, drop height).
    Fruit* HoldNewFruit(ObjectPoolKind kind, float x);
    void PlaceHeldFruit();
    void WriteGameData(const GameData& data);
    void AutosaveWhenDue();
    /// Where the save puts a fruit: where it is, or, for one still falling through the line, below it.
    [[nodiscard]] engine::Vector3 SavedPosition(const Fruit& fruit) const;
    [[nodiscard]] BoxLimits RestoreLimits() const;
    /// Whether a restore would take the box as it is now, rather than read it as lost.
    [[nodiscard]] bool IsRestorable() const;
    engine::Task Co_Flash();
    [[nodiscard]] bool IsReturnedToHand(const Fruit& fruit) const;
    /// Every fruit in play but the held one and one a restore hands back.
    [[nodiscard]] bool IsKeptBySave(const Fruit& fruit) const;
    /// The kind a save writes: a fruit being replaced is saved as what replaces it.
    [[nodiscard]] FruitKind SavedKind(const Fruit& fruit) const;

    // The last chance (GameManagerLastChance.cpp).
    void OnRewardedClosed(int id);
    void OnRewardedFailed(int id);
    void GrantLastChance(int ticket);
    void OnLetterboxIn();
    void OnLetterboxOut();
    /// The ad closed without its reward: the offer counts as declined.
    void DeclineLastChance();
    /// The ad could not be shown: the chance is spent and the network-status popup explains.
    void FailLastChance();
    void ReleaseLastChancePause();
    void PickFruitToReplace(engine::Vector2 screenPosition);
    void ReplacePickedFruit();
    void OnPickedFruitShrunk(Fruit& fruit);
    void OnReplacementShown();
    /// A new game starts in the middle of the sequence: nothing of it may reach the new game.
    void AbandonLastChance();
    /// Stops a game over still playing out, and gives back the pause it took.
    void AbandonGameOver();
    engine::Task Co_AwaitLateReward(int ticket);

    Setup setup_;
    engine::Camera* mainCamera_ = nullptr;
    ObjectPoolKind currentFruitKind_ = ObjectPoolKind::Fruit1;
    ObjectPoolKind nextFruitKind_ = ObjectPoolKind::Fruit1;
    Fruit* curFruit_ = nullptr;
    Fruit* fallingFruit_ = nullptr;
    bool fallingFruitLanded_ = false;
    AutosaveTimer autosave_;
    bool reloadFlag_ = false;
    float reloadTick_ = 0.0f;
    float dropTick_ = 0.0f;
    engine::Vector3 lastPosition_;
    engine::Vector3 lastDropPosition_;
    bool lineVisible_ = false;
    float lineVisibleTick_ = 0.0f;
    int uiTouchCount_ = 0;
    int pauseCount_ = 0;
    bool isApplicationBackground_ = false;
    bool isLastChanceUsed_ = false;
    bool endedWithNewBest_ = false;
    bool duringLastChance_ = false;
    bool lastChanceSequenceFlag_ = false;
    bool lastChanceRewarded_ = false;
    bool lastChancePauseHeld_ = false;
    /// Tells this sequence's reward apart from one of an abandoned sequence.
    int lastChanceTicket_ = 0;
    RewardedAdRequest lastChanceAd_;
    RewardedAdShow showRewardedAd_;
    LetterBox* letterBox_ = nullptr;
    Fruit* pickedFruit_ = nullptr;
    Fruit* replacementFruit_ = nullptr;
    bool firstFrameDone_ = false;
    PlayStats stats_;
    engine::Event<int> onNextFruitChanged_;
    engine::Event<> onGameDataLoaded_;
    engine::Event<> onFruitDropped_;
    engine::Event<> onGameReset_;
};

}  // namespace orchard
