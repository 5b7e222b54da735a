/*
 * Brings balls into contact with a floor or with each other, then compares the callbacks both
 * sides hear with the exact lines and geometry expected. The fixture's builders give their objects
 * a journal, Steps runs the frames, and the tests read the journals afterwards. Later tests end
 * contacts between steps, from inside an enter callback and through the layer table, checking who
 * hears an exit and when. Journals belong to the fixture, so they can still be read once an object
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/PhysicsScene.h"

namespace orchard::testing {
namespace {

using engine::Vector2;
using Lines = std::vector<std::string>;

using ContactTest = PhysicsTest;

TEST_F(ContactTest, BeginReachesBothSidesWithThePointBetweenTheCentres) {
    engine::Object& below = Ball("below", {0.0f, 0.0f});
    BodyOf(below).SetType(engine::BodyType::Static);
    // Starts about 1.53 from the static ball, beyond the 1.0 at which two radii of 0.5 touch, and
    // to one side so that the normal is not simply vertical. The loop gives up after 120 steps,
    // leaving the assertions to fail.
    engine::Object& above = Ball("above", {0.3f, 1.5f});

    while (JournalOf(above).lines.empty() && JournalOf(above).steps < 120) Steps(1);
    ASSERT_EQ(JournalOf(above).lines, (Lines{"enter below"}));
    ASSERT_EQ(JournalOf(below).lines, (Lines{"enter above"}));

    // The journal stores lastEnter before it writes the enter line, so the lines asserted above
    // guarantee that both optionals hold a value.
    const SeenCollision& seenByAbove = *JournalOf(above).lastEnter;
    const SeenCollision& seenByBelow = *JournalOf(below).lastEnter;
    EXPECT_EQ(seenByAbove.collider, below.GetComponent<engine::Collider>());
    EXPECT_EQ(seenByAbove.otherCollider, above.GetComponent<engine::Collider>());
    EXPECT_EQ(seenByBelow.object, &above);

    ASSERT_EQ(seenByAbove.points.size(), 1u);
    const Vector2 centres = PositionOf(above) - PositionOf(below);
    const Vector2 point = seenByAbove.points[0] - PositionOf(below);
    // Projects the contact point onto the line of centres as a fraction: 0 at the lower centre, 1
    // at the upper one.
    const float along = Vector2::Dot(point, centres) / Vector2::Dot(centres, centres);
    EXPECT_NEAR(along, 0.5f, 0.02f) << "equal circles meet halfway";
    // The cross product divided by the length of centres is the point's distance from that line.
    EXPECT_NEAR(std::fabs(point.x * centres.y - point.y * centres.x) / centres.Length(), 0.0f, 0.01f) << "on the line of centres";
    EXPECT_EQ(seenByBelow.points[0], seenByAbove.points[0]);

    // Each side is pushed away from the other, and the other closes in along that push.
    EXPECT_GT(Vector2::Dot(seenByAbove.normal, centres), 0.0f);
    EXPECT_EQ(seenByBelow.normal, -seenByAbove.normal);
    EXPECT_GT(Vector2::Dot(seenByAbove.relativeVelocity, seenByAbove.normal), 1.0f) << "taken before the impact was solved";
    EXPECT_GT(Vector2::Dot(seenByBelow.relativeVelocity, seenByBelow.normal), 1.0f);
}

TEST_F(ContactTest, StayFollowsEveryStepAfterTheBeginAndExitWhenTheyPart) {
    engine::Object& floor = Floor();
    engine::Object& ball = Ball("ball", {0.0f, 0.6f});
    while (JournalOf(ball).lines.empty()) Steps(1);
    // The journal counts steps in FixedUpdate, so the difference taken later is the number of
    // steps since the enter: 90 more frames must bring 90 stays on either side.
    const int enterStep = JournalOf(ball).steps;
    EXPECT_EQ(JournalOf(ball).lines, (Lines{"enter floor"})) << "no stay in the begin step";

    // Long enough for Box2D to put the resting ball to sleep: stays go on regardless.
    Steps(90);
    const int stepsSince = JournalOf(ball).steps - enterStep;
    EXPECT_EQ(JournalOf(ball).Count("stay floor"), stepsSince);
    EXPECT_EQ(JournalOf(floor).Count("stay ball"), stepsSince);

    // Lifts the ball clear of the floor; three steps are too short for it to fall back and begin a
    // new contact.
    ball.GetTransform().SetPosition({0.0f, 5.0f});
    Steps(3);
    EXPECT_EQ(JournalOf(ball).lines.back(), "exit floor");
    EXPECT_EQ(JournalOf(floor).lines.back(), "exit ball");
    EXPECT_EQ(JournalOf(ball).Count("exit floor"), 1);
    EXPECT_EQ(JournalOf(ball).Count("stay floor"), stepsSince) << "nothing after the exit";
}

struct Removal {
    const char* name;
    std::function<void(engine::Object& ball, engine::SceneManager& scenes)> remove;
    // Destroying waits for the end of the frame; everything else ends the contact at once.
    bool atEndOfFrame = false;

    // GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
    // instead of raw bytes.
    friend void PrintTo(const Removal& removal, std::ostream* out) { *out << removal.name; }
};

class ContactRemovalTest : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(ContactRemovalTest, EndsTheContactWithAnExitForTheOtherSideOnly) {
    engine::Object& floor = Floor();
    engine::Object& ball = Ball("ball", {0.0f, 0.5f});
    Steps(5);
    ASSERT_EQ(JournalOf(floor).Count("enter ball"), 1);
    // Whatever the journals hold from here on was caused by the removal.
    JournalOf(floor).lines.clear();
    JournalOf(ball).lines.clear();

    GetParam().remove(ball, harness.Scenes());
    // A destroyed ball keeps its contact until the frame ends, so the floor must have heard
    // nothing yet; one more frame delivers the exit.
    if (GetParam().atEndOfFrame) {
        EXPECT_TRUE(JournalOf(floor).lines.empty());
        Steps(1);
    }
    EXPECT_EQ(JournalOf(floor).lines, (Lines{"exit ball"})) << "delivered as soon as the call returns";
    // By name: a destroyed ball is freed by now.
    EXPECT_TRUE(JournalOf("ball").lines.empty()) << "the side that left hears nothing";

    Steps(5);
    EXPECT_EQ(JournalOf(floor).lines, (Lines{"exit ball"}));
}

// The names become test name suffixes, so they must be unique and use only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, ContactRemovalTest,
    ::testing::Values(
        Removal{"DisableCollider", [](engine::Object& b, engine::SceneManager&) { b.GetComponent<engine::Collider>()->SetEnabled(false); }},
        Removal{"DisableBody", [](engine::Object& b, engine::SceneManager&) { b.GetComponent<engine::RigidBody>()->SetEnabled(false); }},
        Removal{"StopSimulating", [](engine::Object& b, engine::SceneManager&) { b.GetComponent<engine::RigidBody>()->SetSimulated(false); }},
        Removal{"Deactivate", [](engine::Object& b, engine::SceneManager&) { b.SetActive(false); }},
        Removal{"Destroy", [](engine::Object& b, engine::SceneManager& scenes) { scenes.Destroy(b); }, true}),
    [](const ::testing::TestParamInfo<Removal>& info) { return info.param.name; });

/// Merges with another ball of its kind on touch, as fruit do: both go back to the pool, and a
/// pooled ball comes out where they met.
class Merger : public engine::Component {
public:
    // Without a pooled ball the enter handler returns early and nothing merges.
    Merger(int kind, engine::Object* pooled) : kind_(kind), pooled_(pooled) {}

    /// Runs right after both balls were deactivated.
    std::function<void()> afterDeactivating;

protected:
    // Both balls carry a Merger and both are due to hear of the touch. Deactivating the other one
    // before its turn is what keeps the pair from merging twice.
    void OnCollisionEnter(const engine::Collision& collision) override {
        const Merger* other = collision.GetObject().GetComponent<Merger>();
        if (other == nullptr || other->kind_ != kind_ || pooled_ == nullptr) return;
        GetObject().SetActive(false);
        collision.GetObject().SetActive(false);
        if (afterDeactivating) afterDeactivating();
        // Both objects have left the world by now, so the collision must keep its points until the
        // callback returns.
        pooled_->GetTransform().SetPosition(collision.Points()[0]);
        pooled_->SetActive(true);
    }

private:
    int kind_;
    engine::Object* pooled_;
};

struct MergeOrder {
    const char* name;
    // The floor's contacts with the two balls come before theirs with each other, or after.
    bool floorFirst;
    Lines floorHears;
    Lines leftHears;
    Lines rightHears;

    friend void PrintTo(const MergeOrder& order, std::ostream* out) { *out << order.name; }
};

class MergeTest : public PhysicsTest, public ::testing::WithParamInterface<MergeOrder> {};

// The left ball's enter callback deactivates both balls while other contacts of the same step may
// still be waiting. Contacts the floor has already heard of are closed with exits; those still
// waiting are dropped for both sides.
TEST_P(MergeTest, DeactivatingBothSidesInsideTheDispatchIsSafeAndSilencesTheirOtherContacts) {
    // Creating the floor before or after the balls decides whether its contacts come ahead of the
    // pair's.
    engine::Object* floor = GetParam().floorFirst ? &Floor() : nullptr;
    engine::Object& merged = Ball("merged", {0.0f, 5.0f}, 0.7f);
    merged.SetActive(false);
    // Overlapping each other and the floor from the start, so every contact begins in the first step.
    engine::Object& left = Ball("left", {-0.45f, 0.48f});
    // Centres 0.9 apart and 0.48 up, with radii of 0.5, overlap by 0.1 between the balls and by
    // 0.02 with the floor.
    engine::Object& right = Ball("right", {0.45f, 0.48f});
    if (floor == nullptr) floor = &Floor();
    Lines floorHeardByThen;
    for (engine::Object* ball : {&left, &right}) {
        // Copies the floor's lines inside the dispatch, just after the deactivating calls return;
        // an exit delivered any later would be missing from the copy.
        ball->AddComponent<Merger>(1, &merged).afterDeactivating = [&] { floorHeardByThen = JournalOf(*floor).lines; };
    }

    Steps(1);
    EXPECT_EQ(floorHeardByThen, GetParam().floorHears) << "exits arrive before the deactivating calls return";
    EXPECT_EQ(JournalOf(*floor).lines, GetParam().floorHears);
    EXPECT_FALSE(left.ActiveSelf());
    EXPECT_FALSE(right.ActiveSelf());
    EXPECT_EQ(JournalOf(left).lines, GetParam().leftHears) << "the side that merged hears nothing more";
    EXPECT_EQ(JournalOf(right).lines, GetParam().rightHears) << "deactivated before its turn";
    EXPECT_TRUE(merged.ActiveSelf());
    EXPECT_NEAR(PositionOf(merged).x, 0.0f, 1e-3f);

    // The merged ball came in after this step's contacts were found, so it meets the floor one
    // step later: with a radius of 0.7 and its centre near 0.48 it reaches below y = 0.
    JournalOf(*floor).lines.clear();
    Steps(1);
    EXPECT_EQ(JournalOf(*floor).lines, (Lines{"enter merged"}));
    EXPECT_EQ(JournalOf(left).lines, GetParam().leftHears);
}

// In FloorFirst the floor hears two enters, then two exits from the merge. In PairFirst the merge
// comes before the floor's contacts are delivered, so nobody hears of them.
INSTANTIATE_TEST_SUITE_P(Orders, MergeTest,
                         ::testing::Values(MergeOrder{"FloorFirst", true, {"enter left", "enter right", "exit left", "exit right"},
                                                      {"enter floor", "enter right"}, {"enter floor"}},
                                           MergeOrder{"PairFirst", false, {}, {"enter right"}, {}}),
                         [](const ::testing::TestParamInfo<MergeOrder>& info) { return info.param.name; });

TEST_F(ContactTest, LayersThatDoNotCollideNeverTouch) {
    constexpr int kBallLayer = 10;
    constexpr int kGhostLayer = 11;
    // Set in one order and read back in the other, so the table has to be symmetric. The floor
    // never gets a layer here, and the test relies on it being on layer 0.
    Physics().SetLayersCollide(kGhostLayer, 0, false);
    EXPECT_FALSE(Physics().LayersCollide(0, kGhostLayer));
    EXPECT_TRUE(Physics().LayersCollide(kBallLayer, 0));

    engine::Object& floor = Floor();
    engine::Object& ghost = Ball("ghost", {-2.0f, 1.0f});
    ghost.SetLayer(kGhostLayer);
    engine::Object& ball = Ball("ball", {2.0f, 1.0f});
    ball.SetLayer(kBallLayer);
    Steps(60);
    EXPECT_LT(PositionOf(ghost).y, -2.0f) << "fell through";
    EXPECT_TRUE(JournalOf(ghost).lines.empty());
    // At rest the centre is one radius, 0.5, above the floor's top at y = 0.
    EXPECT_NEAR(PositionOf(ball).y, 0.5f, 0.01f);

    // Moving a resting ball to a layer that does not collide drops it through at the next step.
    ball.SetLayer(kGhostLayer);
    Steps(30);
    EXPECT_EQ(JournalOf(floor).lines.back(), "exit ball");
    EXPECT_LT(PositionOf(ball).y, 0.0f);
}

}  // namespace
}  // namespace orchard::testing
