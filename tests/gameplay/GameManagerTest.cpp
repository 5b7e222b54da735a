/*
 * Plays the game scene on a headless engine with scripted fingers, and checks how the held fruit
 * is dealt, aimed, dropped and replaced, and how pauses hold that up. Each test starts from a
 * freshly built scene whose first frame has run, so a fruit is already held while its drop delay
 * is still counting. Finger changes are made between steps and take effect in the frames stepped
 * afterwards, so the exact frame and second counts are part of what is tested.
 */
#include <vector>

#include "engine/physics/CircleCollider.h"
#include "engine/platform/Screen.h"
#include "tests/gameplay/InGameFixture.h"

using orchard::FruitKind;

namespace {

/// The game scene after its first frame; `Ready()` waits until the held fruit may be dropped.
class GameManager : public orchard::testing::InGameFixture {
protected:
    // Twenty frames are about 0.33 s at 60 frames a second, longer than the 0.23 s at which a
    // release is still ignored.
    static constexpr int kFramesUntilDroppable = 20;

    void Ready() { harness.StepFrames(kFramesUntilDroppable); }

    // A drop changes all three conditions: the fruit leaves the current slot, its gravity scale
    // becomes 1 and its collider is enabled.
    [[nodiscard]] bool IsHeldStill(const orchard::Fruit& fruit) const {
        return Game().CurrentFruit() == &fruit && fruit.Rigid().GravityScale() == 0.0f && !fruit.Collider().Enabled();
    }
};

struct NextFruitListener {
    std::vector<int> heard;
    void Hear(int kind) { heard.push_back(kind); }
};

TEST_F(GameManager, FirstFrameHoldsAFruitOfTheDealtKinds) {
    ASSERT_NE(Game().CurrentFruit(), nullptr);
    EXPECT_LT(static_cast<int>(Game().NextFruitKind()), orchard::kDealtKindCount);
}

TEST_F(GameManager, HeldFruitIgnoresAReleaseWithinTheDropDelay) {
    orchard::Fruit& held = *Game().CurrentFruit();
    // Pressed on the first frame after the reload, released on the 14th: 0.23 s of game time.
    const engine::Vector2 point = ScreenOf({0.0f, Game().DropY()});
    harness.Input().PressFinger(0, point);
    harness.StepFrames(13);
    harness.Input().ReleaseFinger(0, point);
    harness.StepFrames(1);
    EXPECT_TRUE(IsHeldStill(held));

    // These 5 frames follow 14, so the tap presses on the 20th and lets go on the 21st, at about
    // 0.35 s, when the delay is over.
    harness.StepFrames(5);
    TapAt(0.0f);
    EXPECT_EQ(Game().CurrentFruit(), nullptr);
    EXPECT_EQ(Game().FallingFruit(), &held);
    EXPECT_EQ(held.Rigid().GravityScale(), 1.0f);
    EXPECT_TRUE(held.Collider().Enabled());
}

TEST_F(GameManager, NextFruitArrivesAfterTheCooldownOfGameTimeOnly) {
    Ready();
    TapAt(0.0f);
    ASSERT_EQ(Game().CurrentFruit(), nullptr);
    const float cooldown = Game().ReloadCooldown();

    // The pause splits the wait. Game time reaches cooldown - 0.05, stands still for the 2 s, then
    // goes on to cooldown - 0.02, where no fruit may be held yet, and to cooldown + 0.03, where
    // one must be. If paused time counted, a fruit would already be held at the first check.
    harness.StepSeconds(cooldown - 0.05);
    Game().Pause();
    harness.StepSeconds(2.0);
    EXPECT_EQ(Game().CurrentFruit(), nullptr);
    Game().Resume();
    harness.StepSeconds(0.03);
    EXPECT_EQ(Game().CurrentFruit(), nullptr);
    harness.StepSeconds(0.05);
    ASSERT_NE(Game().CurrentFruit(), nullptr);
    EXPECT_EQ(Game().CurrentFruit()->Kind(), static_cast<FruitKind>(Game().CurrentFruitKind()));
}

TEST_F(GameManager, DealsOnlyTheFiveSmallestKindsAndAnnouncesEveryDeal) {
    NextFruitListener listener;
    Game().OnNextFruitChanged().AddListener<&NextFruitListener::Hear>(&listener);
    constexpr int kDrops = 24;
    for (int drop = 0; drop < kDrops; ++drop) {
        // Read before the drop, because the reload moves this kind into the hand and deals another
        // in its place.
        const int expectedNext = static_cast<int>(Game().NextFruitKind());
        Ready();
        TapAt(drop % 2 == 0 ? -2.0f : 2.0f);
        ASSERT_EQ(Game().CurrentFruit(), nullptr);
        harness.StepSeconds(Game().ReloadCooldown() + 0.1);
        ASSERT_NE(Game().CurrentFruit(), nullptr);
        // The held fruit is the one announced as next.
        EXPECT_EQ(static_cast<int>(Game().CurrentFruitKind()), expectedNext);
        ASSERT_EQ(listener.heard.size(), static_cast<std::size_t>(drop + 1));
        EXPECT_EQ(listener.heard.back(), static_cast<int>(Game().NextFruitKind()));
    }
    bool repeated = false;
    for (std::size_t i = 0; i < listener.heard.size(); ++i) {
        EXPECT_GE(listener.heard[i], 0);
        EXPECT_LT(listener.heard[i], orchard::kDealtKindCount);
        if (i > 0 && listener.heard[i] == listener.heard[i - 1]) repeated = true;
    }
    EXPECT_TRUE(repeated) << "the deal never repeated a kind, so announcing repeats went untested";
    Game().OnNextFruitChanged().RemoveListener<&NextFruitListener::Hear>(&listener);
}

TEST_F(GameManager, AimKeepsTheHeldFruitInsideTheWalls) {
    const float width = static_cast<float>(engine::GetScreen().Width());
    struct Case {
        const char* name;
        float screenX;
        bool left;
    };
    for (const Case& aim : {Case{"far left", 0.0f, true}, Case{"far right", width - 1.0f, false}}) {
        SCOPED_TRACE(aim.name);
        const orchard::Fruit& held = *Game().CurrentFruit();
        const float radius = RadiusOf(held.Kind());
        const engine::Vector2 point{aim.screenX, ScreenOf({0.0f, Game().DropY()}).y};
        harness.Input().PressFinger(0, point);
        harness.StepFrames(2);
        const engine::Vector3 position = held.GetTransform().Position();
        // The wall limits the fruit's edge, so its centre stops one radius short: with a left wall
        // at -3 and a radius of 0.5 it would rest at -2.5.
        EXPECT_FLOAT_EQ(position.x, aim.left ? Game().DropLeftX() + radius : Game().DropRightX() - radius);
        EXPECT_FLOAT_EQ(position.y, Game().DropY());
        // Letting go is the drop gesture, so the touch is cancelled to keep the same fruit held
        // for the next case.
        harness.Input().CancelFinger(0);
        harness.StepFrames(1);
    }
}

TEST_F(GameManager, AimTakesTheNearestAimStep) {
    constexpr float kStep = 1.0f / orchard::GameManager::kAimStepsPerUnit;
    constexpr float kOnAStep = 512.0f * kStep;
    const orchard::Fruit& held = *Game().CurrentFruit();
    // Offsets under half a step must round back to the same step: 512.4 and 511.6 both give 512.
    // The second tells rounding from truncation, which would give 511.
    for (const float offset : {0.4f * kStep, -0.4f * kStep, 0.0f}) {
        SCOPED_TRACE(offset);
        harness.Input().PressFinger(0, ScreenOf({kOnAStep + offset, Game().DropY()}));
        harness.StepFrames(2);
        EXPECT_EQ(held.GetTransform().Position().x, kOnAStep);
        EXPECT_EQ(Game().LastDropPosition().x, kOnAStep);
        harness.Input().CancelFinger(0);
        harness.StepFrames(1);
    }
}

TEST_F(GameManager, EveryPauseNeedsItsOwnResume) {
    Game().Pause();
    Game().Pause();
    const double before = harness.Time().GameTime();
    harness.StepFrames(10);
    EXPECT_EQ(harness.Time().GameTime(), before);

    Game().Resume();
    EXPECT_EQ(harness.Time().TimeScale(), 0.0f);
    Game().Resume();
    EXPECT_EQ(harness.Time().TimeScale(), 1.0f);
    // The pause count is already 0 here and must stay there. At -1, the next Pause would only
    // bring it to 0 and time would run on.
    Game().Resume();
    EXPECT_EQ(Game().PauseCount(), 0);
    EXPECT_EQ(harness.Time().TimeScale(), 1.0f);

    // The extra Resume left no credit behind: one Pause still stops time.
    Game().Pause();
    EXPECT_EQ(harness.Time().TimeScale(), 0.0f);
    Game().Resume();
    EXPECT_EQ(harness.Time().TimeScale(), 1.0f);
}

TEST_F(GameManager, TouchesAreIgnoredForThirtyFramesAfterAPopupCloses) {
    struct Case {
        int releaseOnFrame;
        bool dropped;
    };
    for (const Case& touch : {Case{30, false}, Case{31, true}}) {
        SCOPED_TRACE(touch.releaseOnFrame);
        Ready();
        harness.StepSeconds(Game().ReloadCooldown() + 0.1);
        orchard::Fruit& held = *Game().CurrentFruit();
        Game().SetUITouchCount(30);
        const engine::Vector2 point = ScreenOf({0.0f, Game().DropY()});
        harness.Input().PressFinger(0, point);
        // The release is seen on the frame after these: 29 + 1 lands on the last ignored frame, 30
        // + 1 on the first that counts.
        harness.StepFrames(touch.releaseOnFrame - 1);
        harness.Input().ReleaseFinger(0, point);
        harness.StepFrames(1);
        EXPECT_EQ(IsHeldStill(held), !touch.dropped);
        EXPECT_EQ(Game().FallingFruit() == &held, touch.dropped);
        harness.StepFrames(1);
    }
}

}  // namespace
