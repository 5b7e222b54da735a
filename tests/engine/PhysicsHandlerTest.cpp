/*
 * Checks that components receive just the callbacks they override, and that a contact can still be
 * read correctly after a callback has changed the world. Small listener components append to logs
 * owned by the test, which compares them with a count of the steps spent touching. The second half
 * runs two identical pairs of balls in one step: one reads its contact at once, the other changes
 * the world first, and both must see the same geometry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/PhysicsScene.h"

namespace orchard::testing {
namespace {

using engine::Vector2;
using Lines = std::vector<std::string>;

using HandlerTest = PhysicsTest;

/// Each writes "<label> <callback>" for the one callback it overrides.
class HearsEnter : public engine::Component {
public:
    HearsEnter(Lines& log, std::string label) : log_(log), label_(std::move(label)) {}

protected:
    void OnCollisionEnter(const engine::Collision&) override { Write("enter"); }
    // Shared with the derived listeners, which differ only in the callback that calls it.
    void Write(const char* callback) { log_.push_back(label_ + " " + callback); }

private:
    Lines& log_;
    std::string label_;
};

/// Overrides nothing itself: hears through the base's override.
class InheritsEnter : public HearsEnter {
public:
    using HearsEnter::HearsEnter;
};

class HearsStay : public HearsEnter {
public:
    using HearsEnter::HearsEnter;

protected:
    // Silences the inherited handler; otherwise this component would log an enter as well and
    // upset the counts in the test.
    void OnCollisionEnter(const engine::Collision&) override {}
    void OnCollisionStay(const engine::Collision&) override { Write("stay"); }
};

class HearsExit : public engine::Component {
public:
    explicit HearsExit(Lines& log) : log_(log) {}

protected:
    void OnCollisionExit(const engine::Collision& collision) override {
        // An exit should carry no points and a zero normal. Any geometry changes the logged text,
        // so the comparison in the test fails.
        log_.push_back(collision.Points().empty() && collision.Normal() == Vector2{} ? "exit" : "exit with geometry");
    }

private:
    Lines& log_;
};

class HearsTriggerExit : public engine::Component {
public:
    explicit HearsTriggerExit(Lines& log) : log_(log) {}

protected:
    void OnTriggerExit(engine::Collider& other) override { log_.push_back("trigger-exit " + other.GetObject().Name()); }

private:
    Lines& log_;
};

TEST_F(HandlerTest, ComponentsHearOnlyWhatTheyOverrideAndExitsNeedNoEnterHandler) {
    // The objects are put together by hand because the fixture's builders add a ContactJournal,
    // which overrides all the contact and trigger callbacks and would hide whether a lone exit
    // listener is enough.
    engine::Object& floor = harness.Scenes().CreateObject("floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f});
    floor.AddComponent<engine::BoxCollider>().SetSize({20.0f, 1.0f});
    engine::Object& region = harness.Scenes().CreateObject("region");
    region.GetTransform().SetPosition({0.0f, 2.0f});
    auto& box = region.AddComponent<engine::BoxCollider>();
    box.SetSize({4.0f, 0.5f});
    box.SetIsTrigger(true);
    Lines regionHeard;
    region.AddComponent<HearsTriggerExit>(regionHeard);

    engine::Object& ball = harness.Scenes().CreateObject("ball");
    ball.GetTransform().SetPosition({0.0f, 3.5f});
    ball.AddComponent<engine::RigidBody>();
    ball.AddComponent<engine::CircleCollider>().SetRadius(0.5f);
    Lines heard;
    ball.AddComponent<HearsEnter>(heard, "own");
    ball.AddComponent<InheritsEnter>(heard, "inherited");
    ball.AddComponent<HearsStay>(heard, "stays");
    // Shares the log with the others, so a single call to this disabled component would show up as
    // an extra line.
    ball.AddComponent<HearsStay>(heard, "disabled").SetEnabled(false);
    ball.AddComponent<HearsExit>(heard);

    int stepsTouching = 0;
    for (int step = 0; step < 150; ++step) {
        Steps(1);
        // Counts the enter step too, since the log is filled during that step. With 100 touching
        // steps the log holds 2 enters and 99 stays, 101 lines in all.
        if (!heard.empty()) ++stepsTouching;
    }
    EXPECT_EQ(regionHeard, (Lines{"trigger-exit ball"})) << "passing through a region nobody hears enter of";
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ((Lines{heard[0], heard[1]}), (Lines{"own enter", "inherited enter"}));
    EXPECT_EQ(static_cast<int>(heard.size()), 2 + stepsTouching - 1) << "a stay every step after the enter, from one component";
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "stays stay"), stepsTouching - 1);

    // A listener added to a side that heard no stay so far hears them from the next step.
    Lines late;
    ball.AddComponent<HearsStay>(late, "late");
    Steps(3);
    EXPECT_EQ(late, (Lines{"late stay", "late stay", "late stay"}));

    heard.clear();
    // Far enough up that the ball cannot land again within three steps, so the exit stands alone
    // and the late listener gets no fourth stay.
    ball.GetTransform().SetPosition({0.0f, 8.0f});
    Steps(3);
    EXPECT_EQ(heard, (Lines{"exit"})) << "once, without points or normal";
    EXPECT_EQ(late.size(), 3u);
}

struct WorldChange {
    const char* name;
    // Called from inside the enter callback: the first argument is the object that hears it, the
    // second the one it touched.
    std::function<void(engine::Object& own, engine::Object& other)> apply;

    friend void PrintTo(const WorldChange& change, std::ostream* out) { *out << change.name; }
};

/// On enter, makes its change to the world first and reads the contact only afterwards.
class ChangesThenReads : public engine::Component {
public:
    ChangesThenReads(std::function<void(engine::Object&, engine::Object&)> change, std::optional<SeenCollision>& seen)
        : change_(std::move(change)), seen_(seen) {}

protected:
    void OnCollisionEnter(const engine::Collision& collision) override {
        // Keeps the first contact only, so a later enter cannot overwrite the reading or apply the
        // change again.
        if (seen_) return;
        // An empty function means no change, which makes this component the undisturbed reader of
        // the pair used for comparison.
        if (change_) change_(GetObject(), collision.GetObject());
        seen_ = SeenCollision::Of(collision);
    }

private:
    std::function<void(engine::Object&, engine::Object&)> change_;
    std::optional<SeenCollision>& seen_;
};

class LateReadTest : public PhysicsTest, public ::testing::WithParamInterface<WorldChange> {
protected:
    /// Two weightless balls overlapping at `x`, so they touch in the first step; the first one
    /// reads, and nothing else reads the contact before it.
    void PairAt(float x, const std::function<void(engine::Object&, engine::Object&)>& change, std::optional<SeenCollision>& seen) {
        // The centres are 0.9 apart in x and 0.3 in y, about 0.95 in all and so within the 1.0 of
        // two radii. The slant gives the normal two nonzero parts to compare.
        WeightlessBall({x - 0.45f, 0.2f}).AddComponent<ChangesThenReads>(change, seen);
        WeightlessBall({x + 0.45f, -0.1f});
    }

    engine::Object& WeightlessBall(Vector2 at) {
        engine::Object& ball = harness.Scenes().CreateObject("ball");
        ball.GetTransform().SetPosition(at);
        // Without gravity both pairs are moved by their overlap alone, so they behave alike.
        ball.AddComponent<engine::RigidBody>().SetGravityScale(0.0f);
        ball.AddComponent<engine::CircleCollider>().SetRadius(0.5f);
        return ball;
    }
};

TEST_P(LateReadTest, ContactGeometryReadAfterTheWorldChangedIsWhatTheStepLeft) {
    constexpr float kApart = 10.0f;
    std::optional<SeenCollision> readFirst;
    std::optional<SeenCollision> readAfterChange;
    // The pairs are the same but for their place, at x = -5 and x = 5, and go through the same
    // step, so the first shows what the second should read.
    PairAt(-kApart / 2, nullptr, readFirst);
    PairAt(kApart / 2, GetParam().apply, readAfterChange);
    Steps(1);
    ASSERT_TRUE(readFirst && readAfterChange);
    ASSERT_EQ(readFirst->points.size(), 1u);
    ASSERT_EQ(readAfterChange->points.size(), 1u);
    // Shifts the second pair's point back by the distance between the pairs: a point at x = 5
    // compares as -5.
    EXPECT_NEAR(readAfterChange->points[0].x - kApart, readFirst->points[0].x, 1e-4f);
    EXPECT_NEAR(readAfterChange->points[0].y, readFirst->points[0].y, 1e-4f);
    EXPECT_NEAR(readAfterChange->normal.x, readFirst->normal.x, 1e-5f);
    EXPECT_NEAR(readAfterChange->normal.y, readFirst->normal.y, 1e-5f);
    // Rules out a match between two empty normals.
    EXPECT_GT(readFirst->normal.Length(), 0.99f);
}

// The changes remove one or both sides from the contact or alter its shape; growing the radius
// from 0.5 to 0.8 would move the point if it were worked out afresh on reading.
INSTANTIATE_TEST_SUITE_P(
    Changes, LateReadTest,
    ::testing::Values(WorldChange{"ReturnBothToPool", [](engine::Object& own, engine::Object& other) {
                                      own.SetActive(false);
                                      other.SetActive(false);
                                  }},
                      WorldChange{"GrowOwnShape", [](engine::Object& own, engine::Object&) { own.GetComponent<engine::CircleCollider>()->SetRadius(0.8f); }},
                      WorldChange{"DisableOwnCollider", [](engine::Object& own, engine::Object&) { own.GetComponent<engine::Collider>()->SetEnabled(false); }},
                      WorldChange{"StopOtherSimulating", [](engine::Object&, engine::Object& other) { other.GetComponent<engine::RigidBody>()->SetSimulated(false); }}),
    [](const ::testing::TestParamInfo<WorldChange>& info) { return info.param.name; });

}  // namespace
}  // namespace orchard::testing
