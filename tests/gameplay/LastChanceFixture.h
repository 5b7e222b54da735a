#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "ads/AdManager.h"
#include "effects/TimelineController.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Deadline.h"
#include "tests/gameplay/InGameFixture.h"
#include "ui/Popup.h"
#include "ui/PopupContainer.h"
#include "ui/PopupLastChance.h"
#include "ui/PopupManager.h"

namespace orchard::testing {

/// Stands in for the ad network behind the game controller's rewarded ads: each request gets an
/// id well apart from the ad manager's own, and the test decides how the ad ends. The end is
/// told through the ad manager's events, as a real ad's is.
class ScriptedRewardedAd {
public:
    static constexpr int kFirstId = 1000;

    explicit ScriptedRewardedAd(GameManager& game) {
        game.SetRewardedAdShow([this](std::function<void()> rewarded) {
            rewarded_ = std::move(rewarded);
            return id_ = kFirstId + ++requests_;
        });
    }

    [[nodiscard]] int Requests() const { return requests_; }
    /// The reward, as the ad manager hands it over.
    void Grant() {
        if (const std::function<void()> rewarded = std::exchange(rewarded_, {})) rewarded();
    }
    void Close() const { AdManager::Instance()->OnRewardedClosed().Invoke(id_); }
    void Fail() const { AdManager::Instance()->OnRewardedFailed().Invoke(id_); }

private:
    std::function<void()> rewarded_;
    int requests_ = 0;
    int id_ = 0;
};

/// The game scene, on the ad manager the game has, with a plain popup in the network-status slot
/// so that its opening shows.
class LastChanceFixture : public InGameFixture {
protected:
    explicit LastChanceFixture(engine::EngineOptions options = {}) : InGameFixture(options) {
        engine::Object* popups = harness.Scenes().Find("Popups");
        engine::Object& object = harness.Scenes().CreateObject("NetworkStatus", &popups->GetTransform());
        object.SetActive(false);
        popups->GetComponent<PopupContainer>()->SetPopup(PopupKind::PopupNetworkStatus, object.AddComponent<Popup>());
    }

    static PopupManager& Popups() { return *PopupManager::Instance(); }
    [[nodiscard]] static bool IsOpen(PopupKind kind) { return Popups().IsOpenPopup(kind); }
    [[nodiscard]] static TimelineController& GameOverTimeline() {
        return *engine::GetScenes().Find("GameoverTimeline")->GetComponent<TimelineController>();
    }

    /// A fruit held wholly above the deadline until the game is lost, three seconds on.
    Fruit& LoseTheGame(FruitKind kind = FruitKind::Three) {
        const int losses = Game().Stats().losses;
        Fruit& fruit = FloatFruit(kind, {2.0f, Game().GetDeadline().DeadlineY() + RadiusOf(kind) + 0.2f});
        harness.StepSeconds(3.1);
        EXPECT_EQ(Game().Stats().losses, losses + 1);
        return fruit;
    }

    /// A tap on one of the offer's buttons, "Watch" or "NoThanks", and the frames it takes.
    void Press(std::string_view button) {
        engine::Transform* frame = engine::GetScenes().Find("PopupLastChance")->GetTransform().Find("Frame");
        harness.Tap(frame->Find(button)->GetObject().GetComponent<engine::RectTransform>()->ScreenCentre());
        harness.StepFrames(2);
    }

    /// The offer taken once its buttons answer.
    void Accept() {
        harness.StepSeconds(PopupLastChance::kButtonLockSeconds + 0.1);
        Press("Watch");
    }

    /// A tap on the box at a world point, and the frames it takes.
    void TapBoxAt(engine::Vector2 world) {
        harness.Tap(ScreenOf(world));
        harness.StepFrames(2);
    }
};

/// The same, with the rewarded ad scripted.
class LastChance : public LastChanceFixture {
protected:
    explicit LastChance(engine::EngineOptions options = {}) : LastChanceFixture(options) {}

    /// Accepted and watched to its reward, until the player may pick a fruit.
    void WatchToThePick() {
        Accept();
        ad.Grant();
        ad.Close();
        harness.StepSeconds(0.6);
        ASSERT_TRUE(Game().DuringLastChance());
    }

    ScriptedRewardedAd ad{Game()};
};

}  // namespace orchard::testing
