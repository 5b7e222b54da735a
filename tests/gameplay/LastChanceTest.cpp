#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "settings/AudioManager.h"
#include "tests/gameplay/LastChanceFixture.h"

namespace orchard::testing {
namespace {

/// The one fruit of `kind` in the box.
Fruit* OnlyOf(const std::vector<Fruit*>& fruits, FruitKind kind) {
    Fruit* found = nullptr;
    for (Fruit* fruit : fruits) {
        if (fruit->Kind() != kind) continue;
        EXPECT_EQ(found, nullptr) << "more than one of the kind";
        found = fruit;
    }
    return found;
}

float Whiteness(const Fruit& fruit) { return fruit.Body().AdditionalColor().r; }

TEST_F(LastChance, TheTappedFruitWhitensShrinksAndGivesWayToTheSmallestKindThatFalls) {
    // Every pooled One last hung still, as a held fruit taken out of play does.
    for (engine::Object* pooled : Pool().FreeList(static_cast<int>(ObjectPoolKind::Fruit1))) {
        pooled->GetComponent<engine::RigidBody>()->SetGravityScale(0.0f);
    }
    Fruit& picked = FloatFruit(FruitKind::Eleven, {-1.0f, -2.0f});
    Fruit& other = FloatFruit(FruitKind::Two, {2.5f, -5.0f});
    LoseTheGame();
    ASSERT_TRUE(IsOpen(PopupKind::PopupLastChance));
    WatchToThePick();
    const engine::Vector3 at = picked.GetTransform().LocalPosition();
    const int sounds = AudioManager::Instance()->PlayCount("degeneration");
    TapBoxAt(at.XY());
    EXPECT_FALSE(Game().DuringLastChance());
    EXPECT_FALSE(picked.Collider().Enabled());
    EXPECT_EQ(AudioManager::Instance()->PlayCount("degeneration"), sounds + 1);

    harness.StepSeconds(0.4);
    EXPECT_NEAR(Whiteness(picked), 0.4f, 0.05f);
    EXPECT_EQ(CountInBox(FruitKind::One), 0);
    // Only one fruit per last chance: a second tap changes nothing.
    TapBoxAt(other.GetTransform().LocalPosition().XY());
    EXPECT_EQ(Whiteness(other), 0.0f);
    EXPECT_TRUE(other.Collider().Enabled());

    harness.StepSeconds(0.3);
    Fruit* replacement = OnlyOf(BoxFruits(), FruitKind::One);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->GetTransform().LocalPosition().XY(), at.XY());
    EXPECT_GT(replacement->Body().Alpha(), 0.0f);
    EXPECT_LT(replacement->Body().Alpha(), 0.5f);
    EXPECT_GT(Whiteness(picked), 0.65f);

    harness.StepSeconds(0.45);
    const float shrinking = picked.GetTransform().LocalScale().x;
    EXPECT_LT(shrinking, Fruit::ComputeScale(FruitKind::Eleven));
    EXPECT_GT(shrinking, Fruit::ComputeScale(FruitKind::One));
    EXPECT_GT(Game().PauseCount(), 0);

    harness.StepSeconds(0.45);
    EXPECT_EQ(CountInBox(FruitKind::Eleven), 0);
    EXPECT_EQ(replacement->Body().Alpha(), 1.0f);
    EXPECT_EQ(Game().PauseCount(), 0);
    EXPECT_EQ(replacement->Rigid().GravityScale(), 1.0f);

    harness.StepSeconds(0.6);
    EXPECT_FALSE(Game().LastChanceSequenceFlag()) << "the bars are out";
    EXPECT_LT(replacement->GetTransform().LocalPosition().y, at.y - 0.5f) << "it falls into the room the picked fruit left";
}

// The fruits that lost the game pile up over the box, as high as fruits are dropped; the bars
// leave them in sight, and a tap on one picks it.
TEST_F(LastChance, AFruitPiledUpToTheDropLineCanBePicked) {
    const Fruit& piled = FloatFruit(FruitKind::Three, {-1.5f, Game().DropY()});
    LoseTheGame();
    WatchToThePick();
    TapBoxAt(piled.GetTransform().LocalPosition().XY());
    EXPECT_FALSE(Game().DuringLastChance()) << "the tap reached the fruit";
    EXPECT_FALSE(piled.Collider().Enabled());
}

TEST_F(LastChance, EmptyTapsAndFingerMovesChangeNothingUntilAFruitIsPicked) {
    const Fruit& held = *Game().CurrentFruit();
    const float heldX = held.GetTransform().Position().x;
    LoseTheGame();
    WatchToThePick();
    const float emptyY = Game().BottomY() + 3.0f;
    TapBoxAt({-2.5f, emptyY});
    harness.Input().PressFinger(0, ScreenOf({-2.0f, emptyY}));
    harness.StepFrames(1);
    harness.Input().MoveFinger(0, ScreenOf({2.0f, emptyY}));
    harness.StepFrames(1);
    harness.Input().ReleaseFinger(0, ScreenOf({2.0f, emptyY}));
    harness.StepFrames(2);

    EXPECT_TRUE(Game().DuringLastChance());
    EXPECT_EQ(held.GetTransform().Position().x, heldX);
    EXPECT_EQ(Game().CurrentFruit(), &held) << "nothing was dropped";
}

TEST_F(LastChance, TheNextLossOfTheGameGoesStraightToTheGameOver) {
    const Fruit& taken = FloatFruit(FruitKind::Two, {-2.0f, Game().BottomY() + 2.0f});
    const Fruit& over = LoseTheGame(FruitKind::Four);
    WatchToThePick();
    // Not the fruit over the line: it loses the game again once play runs.
    TapBoxAt(taken.GetTransform().LocalPosition().XY());
    harness.StepSeconds(1.6);
    ASSERT_EQ(Game().PauseCount(), 0);
    ASSERT_TRUE(Game().GetDeadline().IsAbove(over));

    harness.StepSeconds(3.1);
    EXPECT_EQ(Game().Stats().losses, 2);
    EXPECT_FALSE(IsOpen(PopupKind::PopupLastChance));
    EXPECT_TRUE(GameOverTimeline().IsPlaying());
    EXPECT_EQ(ad.Requests(), 1);
}

// However the reward and the close are ordered, the reward starts the sequence, and a close
// without it ends the game as declining would.
TEST_F(LastChance, OnlyTheRewardStartsTheSequenceAndAnAdClosedWithoutItEndsTheGame) {
    struct Case {
        const char* name;
        std::optional<int> rewardFramesAfterClose;  // negative: before it
        bool rewarded;
    };
    const Case cases[] = {{"rewarded, then closed", -1, true},
                          {"closed, rewarded a frame later", 1, true},
                          {"closed early, never rewarded", std::nullopt, false},
                          {"closed, rewarded long after", 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoseTheGame();
        Accept();
        const std::optional<int> after = c.rewardFramesAfterClose;
        if (after && *after < 0) ad.Grant();
        ad.Close();
        if (after && *after >= 0) {
            harness.StepFrames(*after);
            ad.Grant();
        }
        harness.StepSeconds(0.6);
        EXPECT_EQ(Game().DuringLastChance(), c.rewarded);
        EXPECT_EQ(Game().LastChanceSequenceFlag(), c.rewarded);
        EXPECT_EQ(GameOverTimeline().IsPlaying(), !c.rewarded);
        EXPECT_EQ(Game().PauseCount(), 1) << "the sequence's pause, or the game over's";

        // A new game, from the middle of the sequence or after the game over, takes nothing of it along.
        Game().ResetGame();
        Game().ForceResume();
        harness.StepSeconds(2.0);
        EXPECT_FALSE(Game().LastChanceSequenceFlag());
        EXPECT_FALSE(Game().DuringLastChance());
        EXPECT_FALSE(Game().IsLastChanceUsed());
        EXPECT_EQ(Game().PauseCount(), 0);
    }
}

// A coin claim's ad is another caller's: its end is not the last chance's, and a game the last
// chance never paused is not resumed by it.
TEST_F(LastChance, AnotherCallersRewardedAdIsNotTheLastChances) {
    LoseTheGame();
    Accept();
    ASSERT_EQ(Game().PauseCount(), 1);
    AdManager::Instance()->ShowRewardedAd();
    AdManager& ads = *AdManager::Instance();
    ads.OnRewardedClosed().Invoke(ScriptedRewardedAd::kFirstId - 1);
    harness.StepSeconds(0.5);
    EXPECT_EQ(Game().PauseCount(), 1);
    EXPECT_TRUE(Game().LastChanceSequenceFlag());
    EXPECT_FALSE(IsOpen(PopupKind::PopupNetworkStatus));
    EXPECT_FALSE(GameOverTimeline().IsPlaying());

    ad.Grant();
    ad.Close();
    harness.StepSeconds(0.6);
    EXPECT_TRUE(Game().DuringLastChance());

    Game().ResetGame();
    Popups().OpenPopup(PopupKind::PopupSettings);
    AdManager::Instance()->ShowRewardedAd();
    EXPECT_EQ(Game().PauseCount(), 1) << "the settings popup's pause holds";
    EXPECT_FALSE(IsOpen(PopupKind::PopupNetworkStatus));
    EXPECT_TRUE(IsOpen(PopupKind::PopupSettings));
}

}  // namespace

// The ad of the last chance cannot be shown: at once, as the ad manager declines an ad it has not
// loaded, or once it was asked for. The game stays lost, the chance spent, and the
// network-status popup (whose confirmation starts a new game) holds the only pause.
TEST_F(LastChanceFixture, AnAdThatCannotBeShownSpendsTheChanceAndOpensTheNetworkStatus) {
    for (const bool declinedAtOnce : {true, false}) {
        SCOPED_TRACE(declinedAtOnce ? "declined by the ad manager" : "failed later");
        std::optional<ScriptedRewardedAd> scripted;
        if (!declinedAtOnce) scripted.emplace(Game());
        LoseTheGame();
        Accept();
        if (scripted) {
            Popups().OpenPopup(PopupKind::PopupSettings);
            scripted->Fail();
            harness.StepFrames(1);
        } else {
            // With no ad to show, the ad manager says so after the second it waits for one.
            harness.StepSeconds(1.5);
        }
        EXPECT_TRUE(IsOpen(PopupKind::PopupNetworkStatus));
        EXPECT_FALSE(IsOpen(PopupKind::PopupSettings));
        EXPECT_FALSE(IsOpen(PopupKind::PopupLastChance));
        EXPECT_EQ(Game().PauseCount(), 1);
        EXPECT_TRUE(Game().IsLastChanceUsed());
        EXPECT_FALSE(Game().LastChanceSequenceFlag());
        EXPECT_FALSE(GameOverTimeline().IsPlaying());

        // Its confirmation.
        Popups().ClosePopup(PopupKind::PopupNetworkStatus);
        Game().ResetGame();
        EXPECT_EQ(Game().PauseCount(), 0);
    }
}

namespace {

/// A save while the sequence runs, from the background notification, then a restart on it: the
/// game has the box the sequence leaves at any moment of it. The loss is the debug tools', with
/// no fruit over the line: a box with one there is not saved at all (the last save stays).
class SavedLastChance : public LastChance, public ::testing::WithParamInterface<double> {};

TEST_P(SavedLastChance, TheRestoreHasTheSmallestKindInPlaceOfThePickedFruit) {
    const Fruit& picked = FloatFruit(FruitKind::Nine, {-1.0f, -3.0f});
    FloatFruit(FruitKind::Three, {2.0f, -5.0f});
    const engine::Vector2 at = picked.GetTransform().LocalPosition().XY();
    // The physics takes the fruits where they were put at its next step.
    harness.StepSeconds(0.1);
    Game().LoseGame();
    WatchToThePick();
    TapBoxAt(at);
    harness.StepSeconds(GetParam());
    harness.Engine().SetInBackground(true);
    harness.Engine().SetInBackground(false);

    Boot();
    EXPECT_TRUE(Game().IsLastChanceUsed());
    EXPECT_EQ(BoxFruits().size(), 2u);
    EXPECT_EQ(CountInBox(FruitKind::Nine), 0);
    EXPECT_EQ(CountInBox(FruitKind::Three), 1);
    const Fruit* replacement = OnlyOf(BoxFruits(), FruitKind::One);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->GetTransform().LocalPosition().XY(), at);
}

// Before the replacement comes, while both are there, and once the picked fruit has left.
INSTANTIATE_TEST_SUITE_P(ThroughTheSequence, SavedLastChance, ::testing::Values(0.3, 1.1, 1.45));

}  // namespace
}  // namespace orchard::testing
