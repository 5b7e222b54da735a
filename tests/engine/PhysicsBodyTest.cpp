#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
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

    Steps(10);
    // Box2D integrates velocity first, so after n steps the drop is g dt^2 n (n + 1) / 2.
    const float drop = kGravity * kStep * kStep * 10 * 11 / 2;
    EXPECT_NEAR(PositionOf(ball).y, 3.0f - drop, 1e-4f);
    EXPECT_NEAR(BodyOf(ball).Velocity().y, -kGravity * 10 * kStep, 1e-4f);

    Steps(180);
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
    Steps(1);
    EXPECT_LT(PositionOf(ball).y, 4.0f);
}

TEST_F(RigidBodyTest, MovingTheTransformByCodeTeleportsTheBodyAtTheNextStep) {
    Floor();
    engine::Object& ball = Ball("ball", {0.0f, 0.5f});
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
    const Vector2 start = PositionOf(child);
    EXPECT_NEAR(start.x, 5.0f, 1e-5f);
    EXPECT_NEAR(start.y, 3.0f, 1e-5f);

    Steps(20);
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
    auto& lateBody = late.AddComponent<engine::RigidBody>();
    EXPECT_EQ(lateCircle.AttachedRigidBody(), &lateBody);

    // A body whose only shape sits on a child one unit below it.
    engine::Object& parent = harness.Scenes().CreateObject("parent");
    parent.GetTransform().SetPosition({3.0f, 3.0f});
    auto& parentBody = parent.AddComponent<engine::RigidBody>();
    engine::Object& child = harness.Scenes().CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0.0f, -1.0f});
    auto& childCircle = child.AddComponent<engine::CircleCollider>();
    EXPECT_EQ(childCircle.AttachedRigidBody(), &parentBody);

    Steps(180);
    EXPECT_NEAR(PositionOf(late).y, 0.5f, 2 * kLinearSlop);
    EXPECT_NEAR(PositionOf(parent).y, 1.5f, 2 * kLinearSlop);
    EXPECT_NEAR(PositionOf(child).y, 0.5f, 2 * kLinearSlop);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, -1.0f) << "the child rides along";
}

TEST_F(RigidBodyTest, BodyTakenBackFromAPoolStartsAtItsTransformAtRest) {
    engine::Object& ball = Ball("pooled", {0.0f, 8.0f});
    Steps(30);
    ASSERT_LT(BodyOf(ball).Velocity().y, -1.0f);

    ball.SetActive(false);
    EXPECT_FALSE(BodyOf(ball).IsSimulated());
    const Vector2 parked = PositionOf(ball);
    Steps(10);
    EXPECT_EQ(PositionOf(ball), parked) << "an inactive body does not move";

    ball.GetTransform().SetPosition({-2.0f, 5.0f});
    ball.SetActive(true);
    EXPECT_TRUE(BodyOf(ball).IsSimulated());
    EXPECT_EQ(BodyOf(ball).Velocity(), (Vector2{0.0f, 0.0f}));
    Steps(1);
    EXPECT_FLOAT_EQ(PositionOf(ball).x, -2.0f);
    EXPECT_NEAR(PositionOf(ball).y, 5.0f - kGravity * kStep * kStep, 1e-4f);
}

TEST_F(RigidBodyTest, ScalingAColliderResizesItsShapeAndMass) {
    engine::Object& floor = Floor();
    engine::Object& ball = Ball("ball", {0.0f, 0.5f});
    auto& circle = *ball.GetComponent<engine::CircleCollider>();
    circle.SetDensity(2.0f);
    EXPECT_NEAR(BodyOf(ball).Mass(), 2.0f * std::numbers::pi_v<float> * 0.25f, 1e-4f);
    Steps(30);

    ball.GetTransform().SetLocalScale({2.0f, 1.5f, 1.0f});
    EXPECT_FLOAT_EQ(circle.WorldRadius(), 1.0f) << "the larger axis of the scale counts";
    Steps(120);
    EXPECT_NEAR(PositionOf(ball).y, 1.0f, 2 * kLinearSlop) << "rests on its new radius";
    EXPECT_NEAR(BodyOf(ball).Mass(), 2.0f * std::numbers::pi_v<float>, 1e-4f);
    EXPECT_EQ(JournalOf(floor).lines.front(), "enter ball");
    EXPECT_EQ(JournalOf(floor).Count("exit ball"), 0) << "a shape rebuilt while touching keeps its contact";

    circle.SetRadius(0.25f);
    Steps(120);
    EXPECT_NEAR(PositionOf(ball).y, 0.5f, 2 * kLinearSlop);
}

std::vector<Vector2> DropPile() {
    EngineHarness harness;
    harness.Time().SetTargetFrameRate(64);
    harness.Time().SetFixedDeltaTime(1.0f / 64.0f);
    engine::Object& floor = harness.Scenes().CreateObject("floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f});
    floor.AddComponent<engine::BoxCollider>().SetSize({7.0f, 1.0f});
    std::vector<engine::Object*> balls;
    for (int i = 0; i < 24; ++i) {
        engine::Object& ball = harness.Scenes().CreateObject("ball");
        ball.GetTransform().SetPosition({-3.0f + 0.25f * static_cast<float>(i), 1.0f + 0.7f * static_cast<float>(i)});
        ball.GetTransform().SetRotation(7.0f * static_cast<float>(i));
        ball.AddComponent<engine::RigidBody>();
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
    const std::vector<Vector2> second = DropPile();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]) << "ball " << i;
    }
}

}  // namespace
}  // namespace orchard::testing
