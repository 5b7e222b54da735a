/*
 * Drives a vertical scroll list with simulated fingers and checks where its content goes:
 * coasting, stopping at the ends, springing back, and reporting moves to listeners. Tests move the
 * finger or set the position, step frames so the list can react, then read the content's anchored
 * y and the scroll velocity. Finger positions are screen pixels while content positions are canvas
 * units, two to a pixel here. Several tests set the time scale to 0, since scrolling has to run on
 * unscaled time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/UiScene.h"

namespace orchard::testing {
namespace {

using engine::Vector2;

/// A vertical list 400 canvas units high (screen y 380 to 580) over content three times as tall:
/// the content's position runs from 0 (its top end showing) to 800 (its bottom end).
class ScrollRectTest : public UiScene {
protected:
    // `content` is taken from `scroll`, so `scroll` must be declared first: members are
    // initialised in declaration order, not in the order written here.
    ScrollRectTest() : scroll(ScrollView({400, 400}, {400, 1200})), content(*scroll.Content()) {
        scroll.SetHorizontal(false);
        harness.StepFrames(1);
    }

    [[nodiscard]] float ContentY() const { return content.AnchoredPosition().y; }

    /// Moves a held finger by `step` each frame, checking the content after every frame.
    template <typename Check>
    void MoveHeld(Vector2& at, Vector2 step, int steps, Check check) {
        // `at` is the caller's own variable and ends at the finger's last position, ready to be
        // passed to ReleaseFinger.
        for (int i = 0; i < steps; ++i) {
            at += step;
            harness.Input().MoveFinger(0, at);
            harness.StepFrames(1);
            check();
        }
    }

    engine::ScrollRect& scroll;
    engine::RectTransform& content;
};

TEST_F(ScrollRectTest, TheContentCoastsOnAfterReleaseAndStopsTheSameWhileTheGameIsPaused) {
    struct Flick {
        float atRelease;
        float stopped;
    };
    const auto flick = [&] {
        // Diagonal: the list does not scroll sideways.
        Swipe({250, 420}, {6, 6}, 8);
        const float atRelease = ContentY();
        // Four seconds are ample for the coasting to end. The velocity must then be exactly zero,
        // and ten more frames must not move the content at all.
        harness.StepSeconds(4);
        EXPECT_EQ(scroll.Velocity(), (Vector2{0, 0}));
        const float stopped = ContentY();
        harness.StepFrames(10);
        EXPECT_EQ(ContentY(), stopped);
        EXPECT_EQ(content.AnchoredPosition().x, 0.0f);
        return Flick{atRelease, stopped};
    };

    const Flick running = flick();
    EXPECT_GT(running.atRelease, 0.0f);
    EXPECT_GT(running.stopped, running.atRelease + 100.0f) << "it coasts on after the finger lets go";
    EXPECT_LT(running.stopped, 800.0f);

    // A normalized y of 1 is the top end, so the second flick starts from content position 0 just
    // as the first did and the two can be compared.
    scroll.SetNormalizedPosition({0, 1});
    harness.Time().SetTimeScale(0.0f);
    harness.StepFrames(1);
    const Flick paused = flick();
    // Equal but for the rounding of frame times taken at other moments of the run.
    EXPECT_NEAR(paused.atRelease, running.atRelease, 0.01f);
    EXPECT_NEAR(paused.stopped, running.stopped, 0.01f);
}

TEST_F(ScrollRectTest, ClampedContentNeverPassesItsEnds) {
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    std::vector<float> seen;
    const auto record = [&] { seen.push_back(ContentY()); };

    Vector2 at{270, 500};
    harness.Input().PressFinger(0, at);
    harness.StepFrames(1);
    // Drags 100 pixels down, which would pull the content 200 units past its top end. These five
    // frames fill seen[0] to seen[4]; the frame after the release is seen[5].
    MoveHeld(at, {0, -20}, 5, record);
    harness.Input().ReleaseFinger(0, at);
    harness.StepFrames(1);
    record();
    // A hard flick towards the bottom end.
    harness.Input().PressFinger(0, at);
    harness.StepFrames(1);
    // The second press starts at y 400, inside the list, and moves 200 pixels up in five frames.
    // The 120 frames that follow give the fling two seconds to reach 800.
    MoveHeld(at, {0, 40}, 5, record);
    harness.Input().ReleaseFinger(0, at);
    for (int i = 0; i < 120; ++i) {
        harness.StepFrames(1);
        record();
    }
    for (const float y : seen) {
        EXPECT_GE(y, 0.0f);
        EXPECT_LE(y, 800.0f);
    }
    EXPECT_EQ(seen[5], 0.0f) << "pulled past the top, it stays at the top";
    EXPECT_EQ(seen.back(), 800.0f) << "flung past the bottom, it stops there";
    EXPECT_EQ(scroll.Velocity(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastAnEndAndSpringsBackWhileTheGameIsPaused) {
    // Popups pause the game with a time scale of 0; their lists must still spring back.
    harness.Time().SetTimeScale(0.0f);
    Vector2 at{270, 500};
    harness.Input().PressFinger(0, at);
    harness.StepFrames(1);
    // The finger travels 100 pixels, or 200 units, of which the drag counts 160. The content must
    // follow, but by less than that.
    MoveHeld(at, {0, -10}, 10, [] {});
    const float pulled = ContentY();
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -160.0f) << "past the end it follows the finger (160 units from where the drag began) less and less";

    harness.Input().ReleaseFinger(0, at);
    float previous = pulled;
    for (int frame = 0; frame < 30; ++frame) {
        harness.StepFrames(1);
        EXPECT_LE(ContentY(), 0.0f) << "it never overshoots, frame " << frame;
        // The limit moves with `previous`, so the content may slip outwards by at most 2 units in
        // one frame.
        EXPECT_GE(ContentY(), previous - 2.0f) << "released, it heads back, frame " << frame;
        previous = ContentY();
    }
    EXPECT_NEAR(ContentY(), 0.0f, 0.1f) << "back within half a second";
    harness.StepSeconds(1);
    EXPECT_NEAR(ContentY(), 0.0f, 0.001f);
    EXPECT_EQ(scroll.Velocity(), (Vector2{0, 0}));
    const float settled = ContentY();
    harness.StepFrames(5);
    EXPECT_EQ(ContentY(), settled) << "and stays there";
}

TEST_F(ScrollRectTest, TheNormalizedPositionReadsAndMovesTheContentAndRaisesValueChanged) {
    Heard<Vector2> heard;
    scroll.OnValueChanged().AddListener<&Heard<Vector2>::Hear>(&heard);
    EXPECT_EQ(scroll.NormalizedPosition().y, 1.0f) << "the top end shows";

    scroll.SetNormalizedPosition({0, 0});
    // The position is (1 - y) * 800: y 0 gives 800, and 0.25 gives 600.
    EXPECT_FLOAT_EQ(ContentY(), 800.0f);
    scroll.SetNormalizedPosition({0, 0.25f});
    EXPECT_FLOAT_EQ(ContentY(), 600.0f);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0.25f);
    scroll.SetNormalizedPosition({0, 0.25f});
    // 7 is limited to 1, the top end. With the repeated 0.25 raising nothing, the three events are
    // for 0, 0.25 and 1.
    scroll.SetNormalizedPosition({0, 7});
    EXPECT_FLOAT_EQ(ContentY(), 0.0f) << "kept within the ends";
    ASSERT_EQ(heard.values.size(), 3u) << "once per move, not for staying put";
    EXPECT_FLOAT_EQ(heard.values[1].y, 0.25f);

    Swipe({270, 420}, {0, 15}, 6);
    // Two frames of coasting, so that StopMovement has a movement to end.
    harness.StepFrames(2);
    scroll.StopMovement();
    const float stopped = ContentY();
    harness.StepFrames(10);
    EXPECT_EQ(ContentY(), stopped) << "StopMovement ends the coasting";
    EXPECT_GT(heard.values.size(), 6u) << "dragging and coasting raise it too";
    // `heard` is a local while the list belongs to the fixture and outlives it, so the listener
    // must be taken off before the test returns.
    scroll.OnValueChanged().RemoveListener<&Heard<Vector2>::Hear>(&heard);
}

}  // namespace
}  // namespace orchard::testing
