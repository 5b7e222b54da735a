/*
 * Tests how rigid bodies, colliders and transforms keep each other up to date across fixed physics
 * steps. Scenes are built in code, stepped a set number of times, and then compared with closed
 * formulas for free fall or with the height at which a shape must rest. Changes go both ways: the
 * simulation writes poses to transforms, and transforms moved, turned or scaled by code must reach
 * the bodies or shapes at the next step. The parameterised test repeats this for bodies that have
 * gone to sleep, and the last test runs a whole pile twice to compare the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <vector>

#include "tests/engine/PhysicsScene.h"

namespace orchard::testing {
namespace {

using engine::Vector2;

// Box2D keeps resting shapes this far into each other, give or take.
constexpr float kLinearSlop = 0.005f;

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, FallsUnderGravityAndComesToRestOnTheFloor) {
    Floor();
    engine::Object& ball = Ball("ball", {0.0f, 3.0f});

    // Ten steps give a drop of 55 g dt^2 and a speed of 10 g dt. Both hold only in free fall, so
    // the ball must not have reached the floor yet.
    Steps(10);
    // Box2D integrates velocity first, so after n steps the drop is g dt^2 n (n + 1) / 2.
    const float drop = kGravity * kStep * kStep * 10 * 11 / 2;
    EXPECT_NEAR(PositionOf(ball).y, 3.0f - drop, 1e-4f);
    EXPECT_NEAR(BodyOf(ball).Velocity().y, -kGravity * 10 * kStep, 1e-4f);

    Steps(180);
    // The floor's top is at height 0 and the ball's radius is 0.5, so its centre rests near 0.5.
    // Solver contacts are not exact, hence the tolerance of twice the slop.
    EXPECT_NEAR(PositionOf(ball).y, 0.5f, 2 * kLinearSlop);
    EXPECT_FLOAT_EQ(PositionOf(ball).x, 0.0f);
    EXPECT_NEAR(BodyOf(ball).Velocity().Length(), 0.0f, 1e-3f);
}

TEST_F(RigidBodyTest, ZeroGravityScaleHoldsStillUntilRestored) {
    engine::Object& ball = Ball("held", {1.0f, 4.0f});
    BodyOf(ball).SetGravityScale(0.0f);

    Steps(60);
    EXPECT_EQ(PositionOf(ball), (Vector2{1.0f, 4.0f}));

    BodyOf(ball).SetGravityScale(1.0f);
    // One step is enough to see a drop, because velocity changes before position within the step.
    Steps(1);
    EXPECT_LT(PositionOf(ball).y, 4.0f);
}

TEST_F(RigidBodyTest, MovingTheTransformByCodeTeleportsTheBodyAtTheNextStep) {
    Floor();
    engine::Object& ball = Ball("ball", {0.0f, 0.5f});
    // The ball settles first, so it has no speed of its own left and the drop after the teleport
    // is that of a single step, g dt^2.
    Steps(30);

    ball.GetTransform().SetPosition({2.0f, 4.0f});
    ball.GetTransform().SetRotation(90.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(PositionOf(ball).x, 2.0f);
    EXPECT_NEAR(PositionOf(ball).y, 4.0f - kGravity * kStep * kStep, 1e-4f) << "falls from the new place";
    EXPECT_NEAR(ball.GetTransform().Rotation(), 90.0f, 1e-3f);
}

TEST_F(RigidBodyTest, BodyUnderAParentWritesItsLocalPoseThroughTheParent) {
    engine::Object& parent = harness.Scenes().CreateObject("parent");
    parent.GetTransform().SetPosition({5.0f, 1.0f});
    parent.GetTransform().SetRotation(90.0f);
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    engine::Object& child = harness.Scenes().CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1.0f, 0.0f});
    child.AddComponent<engine::RigidBody>();
    child.AddComponent<engine::CircleCollider>();
    // The local point (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (5,
    // 1), which gives (5, 3).
    const Vector2 start = PositionOf(child);
    EXPECT_NEAR(start.x, 5.0f, 1e-5f);
    EXPECT_NEAR(start.y, 3.0f, 1e-5f);

    Steps(20);
    // The body falls in world space whatever the parent's turn and scale, so the usual formula
    // holds, with 210 g dt^2 for 20 steps.
    const float drop = kGravity * kStep * kStep * 20 * 21 / 2;
    EXPECT_NEAR(PositionOf(child).x, 5.0f, 1e-4f);
    EXPECT_NEAR(PositionOf(child).y, 3.0f - drop, 1e-4f);
    // The parent's x axis points up at twice the length, so falling shrinks local x.
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 1.0f - drop / 2, 1e-4f);
    EXPECT_NEAR(child.GetTransform().LocalPosition().y, 0.0f, 1e-4f);
}

TEST_F(RigidBodyTest, CollidersJoinTheNearestBodyOnTheirObjectOrAParent) {
    Floor();
    // The collider comes first and stands alone until the body arrives.
    engine::Object& late = harness.Scenes().CreateObject("late");
    late.GetTransform().SetPosition({-3.0f, 2.0f});
    auto& lateCircle = late.AddComponent<engine::CircleCollider>();
    // Adding the body has to take over the circle already on the object. If it did not, the body
    // would have no shape and fall through the floor.
    auto& lateBody = late.AddComponent<engine::RigidBody>();
    EXPECT_EQ(lateCircle.AttachedRigidBody(), &lateBody);

    // A body whose only shape sits on a child one unit below it.
    engine::Object& parent = harness.Scenes().CreateObject("parent");
    parent.GetTransform().SetPosition({3.0f, 3.0f});
    auto& parentBody = parent.AddComponent<engine::RigidBody>();
    engine::Object& child = harness.Scenes().CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0.0f, -1.0f});
    auto& childCircle = child.AddComponent<engine::CircleCollider>();
    // The child has no body of its own, so the search goes up to the parent.
    EXPECT_EQ(childCircle.AttachedRigidBody(), &parentBody);

    Steps(180);
    EXPECT_NEAR(PositionOf(late).y, 0.5f, 2 * kLinearSlop);
    // The shape touches the floor with the child at 0.5, and the parent stays one unit above it at
    // 1.5.
    EXPECT_NEAR(PositionOf(parent).y, 1.5f, 2 * kLinearSlop);
    EXPECT_NEAR(PositionOf(child).y, 0.5f, 2 * kLinearSlop);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, -1.0f) << "the child rides along";
}

TEST_F(RigidBodyTest, BodyTakenBackFromAPoolStartsAtItsTransformAtRest) {
    engine::Object& ball = Ball("pooled", {0.0f, 8.0f});
    // The ball must pick up real speed first, otherwise the check for zero velocity after
    // reactivation would prove nothing.
    Steps(30);
    ASSERT_LT(BodyOf(ball).Velocity().y, -1.0f);

    ball.SetActive(false);
    EXPECT_FALSE(BodyOf(ball).IsSimulated());
    const Vector2 parked = PositionOf(ball);
    Steps(10);
    EXPECT_EQ(PositionOf(ball), parked) << "an inactive body does not move";

    // The new place is set while the body is out of the simulation, so reactivation must read the
    // transform and not the pose the body had before.
    ball.GetTransform().SetPosition({-2.0f, 5.0f});
    ball.SetActive(true);
    EXPECT_TRUE(BodyOf(ball).IsSimulated());
    EXPECT_EQ(BodyOf(ball).Velocity(), (Vector2{0.0f, 0.0f}));
    Steps(1);
    EXPECT_FLOAT_EQ(PositionOf(ball).x, -2.0f);
    // A drop of just g dt^2 shows that the first step started from rest. Left-over speed from the
    // earlier fall would carry the ball further.
    EXPECT_NEAR(PositionOf(ball).y, 5.0f - kGravity * kStep * kStep, 1e-4f);
}

TEST_F(RigidBodyTest, ScalingAColliderResizesItsShapeAndMass) {
    engine::Object& floor = Floor();
    engine::Object& ball = Ball("ball", {0.0f, 0.5f});
    auto& circle = *ball.GetComponent<engine::CircleCollider>();
    circle.SetDensity(2.0f);
    // Mass is density times area: 2 * pi * 0.5^2 is about 1.571.
    EXPECT_NEAR(BodyOf(ball).Mass(), 2.0f * std::numbers::pi_v<float> * 0.25f, 1e-4f);
    Steps(30);

    ball.GetTransform().SetLocalScale({2.0f, 1.5f, 1.0f});
    // The scale (2, 1.5) makes the radius 0.5 * 2 = 1. A circle cannot become an ellipse, so one
    // axis has to decide.
    EXPECT_FLOAT_EQ(circle.WorldRadius(), 1.0f) << "the larger axis of the scale counts";
    Steps(120);
    EXPECT_NEAR(PositionOf(ball).y, 1.0f, 2 * kLinearSlop) << "rests on its new radius";
    // Twice the radius means four times the area, so the mass rises from about 1.571 to 2 * pi,
    // about 6.283.
    EXPECT_NEAR(BodyOf(ball).Mass(), 2.0f * std::numbers::pi_v<float>, 1e-4f);
    EXPECT_EQ(JournalOf(floor).lines.front(), "enter ball");
    // The exits are counted before the radius shrinks below, since that leaves a gap under the
    // ball and may really end the contact.
    EXPECT_EQ(JournalOf(floor).Count("exit ball"), 0) << "a shape rebuilt while touching keeps its contact";

    // The scale of 2 still applies, so the world radius is 0.25 * 2 = 0.5 and the ball sinks from
    // 1.0 to 0.5.
    circle.SetRadius(0.25f);
    Steps(120);
    EXPECT_NEAR(PositionOf(ball).y, 0.5f, 2 * kLinearSlop);
}

// Declared ahead because the case's build function takes the fixture, while the fixture needs the
// complete case as its parameter type.
class CodeMoveTest;

// One way of moving something by code. The build function runs first and the move function later
// gets the object it returned. The probe must lie outside the collider before the move and inside
// it after.
struct CodeMove {
    const char* name;
    // Builds something that comes to rest and returns the object whose collider is watched.
    std::function<engine::Object&(CodeMoveTest& test)> build;
    std::function<void(engine::Object& watched)> move;
    // Inside the watched collider only once the physics followed the move.
    Vector2 probe;

    friend void PrintTo(const CodeMove& move, std::ostream* out) { *out << move.name; }
};

// The using declaration makes Ball public, so the build lambdas, which are not members of the
// fixture, can call it.
class CodeMoveTest : public PhysicsTest, public ::testing::WithParamInterface<CodeMove> {
public:
    using PhysicsTest::Ball;

    /// A plain object at the origin with `name` under it, at `at`.
    engine::Object& Held(const std::string& name, Vector2 at) {
        engine::Object& holder = harness.Scenes().CreateObject("holder");
        engine::Object& held = harness.Scenes().CreateObject(name, &holder.GetTransform());
        // The holder stays at the origin, unturned and unscaled, so the local position is also the
        // world position until a case moves the holder.
        held.GetTransform().SetLocalPosition(at);
        return held;
    }
};

TEST_P(CodeMoveTest, ReachesTheBodyOrShapeAtTheNextStepThoughItSleeps) {
    Floor();
    engine::Object& watched = GetParam().build(*this);
    // Long past the half second after which Box2D puts a resting body to sleep.
    Steps(120);
    // An empty probe beforehand keeps the final check honest: a shape that already covered the
    // point would pass without having moved.
    ASSERT_EQ(Physics().OverlapPoint(GetParam().probe), nullptr);

    GetParam().move(watched);
    // A single step allows no delay. A ball falls only g dt^2 in it, far too little to leave the
    // probe.
    Steps(1);
    EXPECT_EQ(Physics().OverlapPoint(GetParam().probe), watched.GetComponent<engine::Collider>());
}

// Each probe is chosen from the numbers of its move. With the holder at (3, 3.5) the ball's local
// (0, 0.5) becomes (3, 4), and the probe lies 0.1 below that centre. The scaled ball grows from
// radius 0.5 to 1, and its probe is about 0.76 from the centre, outside the old circle and inside
// the new one.
INSTANTIATE_TEST_SUITE_P(
    Moves, CodeMoveTest,
    ::testing::Values(
        CodeMove{"TeleportBall", [](CodeMoveTest& test) -> engine::Object& { return test.Ball("ball", {0.0f, 0.5f}); },
                 [](engine::Object& ball) { ball.GetTransform().SetPosition({3.0f, 4.0f}); }, {3.0f, 3.9f}},
        CodeMove{"MoveParentOfBall",
                 [](CodeMoveTest& test) -> engine::Object& {
                     // The body sits on the child while the move changes only the holder, so the
                     // change has to be noticed through the hierarchy.
                     engine::Object& ball = test.Held("ball", {0.0f, 0.5f});
                     ball.AddComponent<engine::RigidBody>();
                     ball.AddComponent<engine::CircleCollider>();
                     return ball;
                 },
                 [](engine::Object& ball) { ball.GetTransform().Parent()->SetPosition({3.0f, 3.5f}); }, {3.0f, 3.9f}},
        CodeMove{"ScaleBall", [](CodeMoveTest& test) -> engine::Object& { return test.Ball("ball", {0.0f, 0.5f}); },
                 [](engine::Object& ball) { ball.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f}); }, {0.75f, 0.6f}},
        CodeMove{"MoveParentOfStaticShape",
                 [](CodeMoveTest& test) -> engine::Object& {
                     // The shelf has no body, so here the collider's own static shape must follow
                     // the holder, from (0, 3) to (3, 3).
                     engine::Object& shelf = test.Held("shelf", {0.0f, 3.0f});
                     shelf.AddComponent<engine::BoxCollider>();
                     return shelf;
                 },
                 [](engine::Object& shelf) { shelf.GetTransform().Parent()->SetPosition({3.0f, 0.0f}); }, {3.0f, 3.0f}}),
    [](const ::testing::TestParamInfo<CodeMove>& info) { return info.param.name; });

TEST_F(RigidBodyTest, ShapeUnderAnUnevenlyScaledParentFollowsItsBodysOwnTurn) {
    // Under a parent twice as wide as tall, a circle is as large as its widest world axis: twice
    // its radius unturned, about 1.58 times at 45 degrees.
    engine::Object& parent = harness.Scenes().CreateObject("parent");
    parent.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    engine::Object& ball = harness.Scenes().CreateObject("ball", &parent.GetTransform());
    auto& body = ball.AddComponent<engine::RigidBody>();
    // Without gravity the ball stays at the origin, so only the size of its circle decides whether
    // the probe is inside.
    body.SetGravityScale(0.0f);
    ball.AddComponent<engine::CircleCollider>().SetRadius(0.5f);
    const Vector2 probe{0.9f, 0.0f};
    // Unturned, the radius is 0.5 * 2 = 1, which covers the probe at 0.9. At 45 degrees it is
    // about 0.5 * 1.58 = 0.79, which does not.
    ASSERT_NE(Physics().OverlapPoint(probe), nullptr);

    // The speed is in degrees per second, so 45 times the steps per second turns the body by 45
    // degrees in one step.
    body.SetAngularVelocity(45.0f * kStepsPerSecond);
    Steps(1);
    body.SetAngularVelocity(0.0f);
    // With the spin stopped the body stays at 45 degrees, and this step gives the shape a chance
    // to be rebuilt for the turn made in the step before.
    Steps(1);
    ASSERT_NEAR(ball.GetTransform().Rotation(), 45.0f, 0.01f);
    EXPECT_EQ(Physics().OverlapPoint(probe), nullptr) << "rebuilt for the scale its turn gave it";
}

// Runs one complete simulation in a harness of its own and returns where the balls ended, in order
// of creation. The positions are copied out because the objects go away with the harness.
std::vector<Vector2> DropPile() {
    EngineHarness harness;
    harness.Time().SetTargetFrameRate(64);
    // 1/64 is exact in binary floating point and equals the frame time, so each frame brings one
    // step with no rounding remainder, and 300 frames are 300 steps.
    harness.Time().SetFixedDeltaTime(1.0f / 64.0f);
    engine::Object& floor = harness.Scenes().CreateObject("floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f});
    floor.AddComponent<engine::BoxCollider>().SetSize({7.0f, 1.0f});
    std::vector<engine::Object*> balls;
    for (int i = 0; i < 24; ++i) {
        engine::Object& ball = harness.Scenes().CreateObject("ball");
        // The balls form a slanted line from (-3, 1) to (2.75, 17.1), above a floor that reaches
        // from -3.5 to 3.5. They land one after another and pile up.
        ball.GetTransform().SetPosition({-3.0f + 0.25f * static_cast<float>(i), 1.0f + 0.7f * static_cast<float>(i)});
        ball.GetTransform().SetRotation(7.0f * static_cast<float>(i));
        ball.AddComponent<engine::RigidBody>();
        // Radii go from 0.2 to 0.6 in turn. Some neighbours overlap from the start: balls 3 and 4
        // have radii 0.5 and 0.6 but centres only about 0.74 apart, which gives the solver
        // contacts to resolve early.
        ball.AddComponent<engine::CircleCollider>().SetRadius(0.2f + 0.1f * static_cast<float>(i % 5));
        balls.push_back(&ball);
    }
    harness.StepFrames(300);
    std::vector<Vector2> positions;
    for (const engine::Object* ball : balls) positions.push_back(ball->GetTransform().Position().XY());
    return positions;
}

TEST(RigidBodyDeterminism, TwoIdenticalRunsEndBitForBitTheSame) {
    const std::vector<Vector2> first = DropPile();
    // The second run follows in the same process, so state left behind by the first one would show
    // up as a difference.
    const std::vector<Vector2> second = DropPile();
    // Equal sizes are asserted first because the loop uses the length of the first list to index
    // the second.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]) << "ball " << i;
    }
}

}  // namespace
}  // namespace orchard::testing
