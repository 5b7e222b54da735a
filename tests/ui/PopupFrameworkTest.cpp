/*
 * Drives the popup manager by kind and checks its effects on the game: pauses, time scale, close
 * sounds and the touch cooldown. The fixture puts a counting popup in each slot of the scene's
 * container, so a test can tell a real opening or closing from a call that changed nothing. The
 * last test runs the manager in a scene that has no container.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "settings/AudioManager.h"
#include "tests/gameplay/InGameFixture.h"
#include "ui/Popup.h"
#include "ui/PopupContainer.h"
#include "ui/PopupManager.h"

namespace {

using orchard::PopupKind;
using orchard::PopupManager;

/// Counts its own openings and closings, as a popup's designer listeners would see them.
class CountingPopup : public orchard::Popup {
public:
    // Listening starts in the constructor, before the popup reaches the container, so no opening
    // through the manager can be missed.
    CountingPopup() {
        OnOpen().AddListener<&CountingPopup::Opened>(this);
        OnClose().AddListener<&CountingPopup::Closed>(this);
    }
    int opened = 0;
    int closed = 0;

private:
    void Opened() { ++opened; }
    void Closed() { ++closed; }
};

/// The game scene with a closed popup of our own in every slot of its container.
class PopupFixture : public orchard::testing::InGameFixture {
protected:
    // Slots run from 0 up to but not including End, so End doubles as the number of kinds and as
    // the size of the array below.
    PopupFixture() {
        engine::Object* containerObject = harness.Scenes().Find("Popups");
        auto* container = containerObject->GetComponent<orchard::PopupContainer>();
        for (int kind = 0; kind < static_cast<int>(PopupKind::End); ++kind) {
            engine::Object& object = harness.Scenes().CreateObject("Popup", &containerObject->GetTransform());
            // Switched off before the popup component is added, so each popup starts out closed.
            object.SetActive(false);
            popups[static_cast<std::size_t>(kind)] = &object.AddComponent<CountingPopup>();
            container->SetPopup(static_cast<PopupKind>(kind), *popups[static_cast<std::size_t>(kind)]);
        }
    }

    CountingPopup& PopupOf(PopupKind kind) { return *popups[static_cast<std::size_t>(kind)]; }
    static PopupManager& Popups() { return *PopupManager::Instance(); }
    static float TimeScale() { return engine::GetTime().TimeScale(); }
    // A running total, so tests take a reading first and compare the difference.
    static int CloseSounds() { return orchard::AudioManager::Instance()->PlayCount("close"); }

    // Indexed by the kind's number. These are plain pointers to components of scene objects, valid
    // while the scene holds them.
    std::array<CountingPopup*, static_cast<std::size_t>(PopupKind::End)> popups{};
};

}  // namespace

// The second call returns the same popup but must not add a second pause, since a single close
// would then leave the game stopped.
TEST_F(PopupFixture, OpeningTwicePausesOnceAndOpensOnce) {
    CountingPopup& settings = PopupOf(PopupKind::PopupSettings);
    EXPECT_EQ(Popups().OpenPopup(PopupKind::PopupSettings), &settings);
    EXPECT_EQ(Popups().OpenPopup(PopupKind::PopupSettings), &settings) << "an open popup is still handed back";
    EXPECT_EQ(settings.opened, 1);
    EXPECT_EQ(Game().PauseCount(), 1);
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupKind::PopupSettings));
    EXPECT_TRUE(PopupManager::IsOpenPopup());
}

// Each open popup holds one pause: the count goes from 2 to 1 to 0, and time runs again only at 0.
TEST_F(PopupFixture, GameStaysPausedUntilTheLastOfSeveralPopupsCloses) {
    Popups().OpenPopup(PopupKind::PopupGameover);
    Popups().OpenPopup(PopupKind::PopupReview);
    EXPECT_EQ(Game().PauseCount(), 2);
    Popups().ClosePopup(PopupKind::PopupReview);
    EXPECT_EQ(TimeScale(), 0.0f) << "the game-over popup still holds its pause";
    Popups().ClosePopup(PopupKind::PopupGameover);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(Game().PauseCount(), 0);
    EXPECT_EQ(PopupOf(PopupKind::PopupGameover).closed, 1);
}

TEST_F(PopupFixture, ClosingAClosedPopupResumesNothingButStartsTheCooldownAndSounds) {
    Popups().OpenPopup(PopupKind::PopupShop);
    // Read after the shop has opened, so the difference covers the closing call alone.
    const int sounds = CloseSounds();
    Popups().ClosePopup(PopupKind::PopupAlert);
    EXPECT_EQ(Game().PauseCount(), 1) << "the shop's pause is untouched";
    EXPECT_EQ(Game().UITouchCount(), orchard::Popup::kInputCooldownChecks);
    EXPECT_EQ(CloseSounds(), sounds + 1);
    EXPECT_EQ(PopupOf(PopupKind::PopupAlert).closed, 0);
}

TEST_F(PopupFixture, TheLoadingPopupBlocksTouchesWithoutPausingOrSounding) {
    Popups().OpenPopup(PopupKind::PopupLoading);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(Game().PauseCount(), 0);
    harness.StepSeconds(0.5);
    const int drops = Game().Stats().drops;
    harness.Tap(ScreenOf({1.0f, 0.0f}));
    harness.StepFrames(5);
    EXPECT_EQ(Game().Stats().drops, drops) << "no drop while the loading popup is up";

    const int sounds = CloseSounds();
    // Nothing but the loading popup is open, so all nine sounds come from closing popups that were
    // already closed.
    Popups().CloseAllPopup();
    EXPECT_TRUE(Popups().IsOpenPopup(PopupKind::PopupLoading)) << "closing all leaves the loading popup";
    EXPECT_EQ(CloseSounds(), sounds + 9) << "one close for each of the other kinds, open or not";
    Popups().ClosePopup(PopupKind::PopupLoading);
    EXPECT_FALSE(PopupManager::IsOpenPopup());
    EXPECT_EQ(CloseSounds(), sounds + 9) << "the loading popup closes silently";
}

TEST_F(PopupFixture, TheFirstThirtyInputChecksAfterAClosingAreIgnored) {
    harness.StepSeconds(0.5);
    Popups().OpenPopup(PopupKind::PopupSettings);
    harness.StepFrames(2);
    Popups().ClosePopup(PopupKind::PopupSettings);
    const float heldX = Game().CurrentFruit()->GetTransform().Position().x;
    // The finger goes down on the box at once and stays there.
    harness.Input().PressFinger(1, ScreenOf({2.0f, 0.0f}));
    // Each frame spends one check, so the count is down to 0 after these frames, and the finger
    // resting at 2.0 has not moved the fruit.
    harness.StepFrames(orchard::Popup::kInputCooldownChecks);
    EXPECT_FLOAT_EQ(Game().CurrentFruit()->GetTransform().Position().x, heldX) << "the held fruit ignored the finger";
    EXPECT_EQ(Game().UITouchCount(), 0);
    // The finger was never lifted. Once the cooldown is spent, the same touch takes hold of the
    // fruit and carries it more than one unit to the right.
    harness.Input().MoveFinger(1, ScreenOf({2.1f, 0.0f}));
    harness.StepFrames(2);
    EXPECT_GT(Game().CurrentFruit()->GetTransform().Position().x, heldX + 1.0f) << "the 31st check aims";
}

TEST(PopupManagerWithoutContainer, EveryOperationIsInert) {
    orchard::testing::EngineHarness harness;
    harness.Spawn<PopupManager>("Managers");
    harness.Scenes().RegisterScene("Empty", [] {});
    // The manager is spawned before this load and must still be the Instance after it. The empty
    // scene leaves it with no container to find, so lookups give null and closing does nothing.
    harness.Scenes().LoadScene("Empty");
    PopupManager& popups = *PopupManager::Instance();
    EXPECT_EQ(popups.OpenPopup(PopupKind::PopupSettings), nullptr);
    EXPECT_EQ(popups.GetPopup(PopupKind::PopupAlert), nullptr);
    popups.ClosePopup(PopupKind::PopupSettings);
    popups.CloseAllPopup();
    EXPECT_FALSE(popups.IsOpenPopup(PopupKind::PopupSettings));
    // Without a kind the question is static and asks whether any popup is open.
    EXPECT_FALSE(PopupManager::IsOpenPopup());
}
