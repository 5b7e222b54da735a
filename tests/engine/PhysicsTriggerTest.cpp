/*
 * Follows a ball through trigger regions and checks the enter, stay and exit lines that both
 * journals record. The cases are a ball falling through, one resting inside until it is
 * deactivated, and a region that turns solid around a ball. Exits caused by a change between steps
 * must arrive before the changing call returns, while enters wait for the next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/PhysicsScene.h"

namespace orchard::testing {
namespace {

using Lines = std::vector<std::string>;

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, BallFallingThroughARegionEntersStaysAndExitsOnBothSides) {
    engine::Object& region = Region("region", {0.0f, 2.0f}, {4.0f, 1.0f});
    engine::Object& ball = Ball("ball", {0.0f, 4.0f}, 0.25f);
    Steps(120);

    const Journal& regionHeard = JournalOf(region);
    ASSERT_GE(regionHeard.lines.size(), 3u);
    EXPECT_EQ(regionHeard.lines.front(), "trigger-enter ball");
    EXPECT_EQ(regionHeard.lines.back(), "trigger-exit ball");
    const int stays = regionHeard.Count("trigger-stay ball");
    // Leaves out the first line, the enter, and the last, the exit: 12 lines would mean 10 stays.
    EXPECT_EQ(stays, static_cast<int>(regionHeard.lines.size()) - 2) << "only stays in between";
    EXPECT_GT(stays, 3);

    Lines mirrored;
    // Cuts the line at its last space and puts in the other name, so "trigger-enter ball" becomes
    // "trigger-enter region".
    for (const std::string& line : regionHeard.lines) mirrored.push_back(line.substr(0, line.rfind(' ')) + " region");
    EXPECT_EQ(JournalOf(ball).lines, mirrored) << "the ball hears the same, about the region";
    EXPECT_LT(PositionOf(ball).y, 0.0f) << "a trigger pushes nothing";
}

TEST_F(TriggerTest, BallRestingInARegionStaysEveryStepUntilDeactivated) {
    Floor();
    engine::Object& region = Region("region", {0.0f, 0.5f}, {4.0f, 1.0f});
    // Begins inside the region and settles at y = 0.25 on the floor, still inside, so the overlap
    // never breaks by itself.
    engine::Object& ball = Ball("ball", {1.0f, 0.5f}, 0.25f);
    Steps(1);
    ASSERT_EQ(JournalOf(region).lines, (Lines{"trigger-enter ball"}));

    // Well past the moment Box2D puts the resting ball to sleep.
    Steps(180);
    EXPECT_EQ(JournalOf(region).Count("trigger-stay ball"), 180);

    JournalOf(region).lines.clear();
    JournalOf(ball).lines.clear();
    ball.SetActive(false);
    EXPECT_EQ(JournalOf(region).lines, (Lines{"trigger-exit ball"})) << "at once";
    EXPECT_TRUE(JournalOf(ball).lines.empty());

    Steps(5);
    EXPECT_EQ(JournalOf(region).lines, (Lines{"trigger-exit ball"}));
    // The ball comes back where it was, inside the region, and this must count as a new overlap
    // rather than resume the old one as a stay.
    ball.SetActive(true);
    Steps(1);
    EXPECT_EQ(JournalOf(region).lines.back(), "trigger-enter ball") << "back from the pool, it enters afresh";
}

TEST_F(TriggerTest, TurningATriggerSolidEndsItsOverlapsForBothSides) {
    engine::Object& region = Region("region", {0.0f, 0.0f}, {4.0f, 1.0f});
    engine::Object& ball = Ball("ball", {0.0f, 0.0f}, 0.25f);
    engine::RigidBody& body = BodyOf(ball);
    // Keeps the ball in the middle of the region, so only the change of the trigger flag can end
    // the overlap.
    body.SetGravityScale(0.0f);
    Steps(2);
    ASSERT_EQ(JournalOf(region).lines.front(), "trigger-enter ball");

    // Both objects stay in the world, so both hear the exit, unlike a deactivated ball. The next
    // step then reports the same overlap as an ordinary collision.
    region.GetComponent<engine::Collider>()->SetIsTrigger(false);
    EXPECT_EQ(JournalOf(region).lines.back(), "trigger-exit ball");
    EXPECT_EQ(JournalOf(ball).lines.back(), "trigger-exit region");
    Steps(1);
    EXPECT_EQ(JournalOf(ball).lines.back(), "enter region");
}

}  // namespace
}  // namespace orchard::testing
