/*
 * Checks how finger events become the touches a frame sees. Events are handed to Input between
 * frames, and BeginFrame turns them into what TouchCount and GetTouch report. Events that cannot
 * share a frame are spread over the following ones, so a quick tap still shows both its phases.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using engine::TouchPhase;

TEST(Input, TapArrivingInOneFrameShowsBeganThenEnded) {
    engine::Input input;
    input.PressFinger(0, {10, 20});
    input.ReleaseFinger(0, {10, 20});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for one frame and is then gone.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, DragMovesThenRestsThenEndsWhereReleased) {
    engine::Input input;
    input.PressFinger(3, {0, 0});
    input.BeginFrame();
    input.MoveFinger(3, {5, 0});
    // Both moves fall in one frame and merge: the delta runs from {0, 0} to {8, 2}, not just the
    // last hop of {3, 2}.
    input.MoveFinger(3, {8, 2});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, (engine::Vector2{8, 2}));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (engine::Vector2{8, 2}));
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.MoveFinger(3, {9, 2});
    input.ReleaseFinger(3, {9, 3});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved) << "the move's frame comes before the end";
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (engine::Vector2{9, 3}));
}

TEST(Input, FingersKeepTheOrderTheyWentDownAndCancelEndsOne) {
    engine::Input input;
    input.PressFinger(7, {1, 1});
    input.PressFinger(2, {2, 2});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 7);
    // Finger 7 went down first, so it has index 0 despite its higher id. Once its canceled frame
    // has passed, finger 2 moves from index 1 to 0.
    input.CancelFinger(7);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
}
