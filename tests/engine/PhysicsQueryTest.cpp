/*
 * Casts rays and tests points against three balls and a trigger region laid out along the x axis,
 * checking which collider is found and the exact hit data. The fixture's constructor builds the
 * row and the tests only query it, without running a step, so objects must be open to queries as
 * soon as they are made. Layer masks and the trigger option decide what a query may see.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/PhysicsScene.h"

namespace orchard::testing {
namespace {

using engine::LayerMask;
using engine::QueryTriggers;
using engine::Vector2;

constexpr int kFruitLayer = 10;

class QueryTest : public PhysicsTest {
protected:
    QueryTest() {
        // Three floating balls in a row along x, the nearest on another layer, and a trigger
        // region over the first gap.
        near_ = &Floating("near", {2.0f, 0.0f}, 0);
        middle_ = &Floating("middle", {4.0f, 0.0f}, kFruitLayer);
        far_ = &Floating("far", {6.0f, 0.0f}, kFruitLayer);
        // Shares the fruit layer, so a query masked to that layer still has to leave the region
        // out because it is a trigger.
        Region("region", {1.0f, 0.0f}, {0.5f, 2.0f}).SetLayer(kFruitLayer);
    }

    engine::Object& Floating(const std::string& name, Vector2 at, int layer) {
        engine::Object& ball = Ball(name, at);
        BodyOf(ball).SetGravityScale(0.0f);
        ball.SetLayer(layer);
        return ball;
    }

    [[nodiscard]] const engine::Collider* ColliderOf(const engine::Object* object) const {
        return object->GetComponent<engine::Collider>();
    }

    // Point to objects the scene holds; the fixture does not own them.
    engine::Object* near_ = nullptr;
    engine::Object* middle_ = nullptr;
    engine::Object* far_ = nullptr;
};

TEST_F(QueryTest, RaycastReportsTheNearestHitOnTheLayersAsked) {
    // The direction has length 2, yet distance comes back in world units: the near ball's edge is
    // at 2 - 0.5 = 1.5, and the fraction is 1.5 / 10 = 0.15.
    const std::optional<engine::RaycastHit> any = Physics().Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(any.has_value());
    EXPECT_EQ(any->collider, ColliderOf(near_));
    EXPECT_NEAR(any->point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(any->point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(any->normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(any->distance, 1.5f, 1e-4f);
    EXPECT_NEAR(any->fraction, 0.15f, 1e-5f);

    const auto fruit = Physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, LayerMask::Of(kFruitLayer));
    ASSERT_TRUE(fruit.has_value());
    EXPECT_EQ(fruit->collider, ColliderOf(middle_));
    // The middle ball's edge, 4 - 0.5; the near ball is skipped by its layer and the region as a
    // trigger.
    EXPECT_NEAR(fruit->distance, 3.5f, 1e-4f);

    // With triggers included the region comes first, its edge being at x = 0.75.
    const auto withTriggers = Physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, LayerMask::All, QueryTriggers::Include);
    ASSERT_TRUE(withTriggers.has_value());
    EXPECT_EQ(&withTriggers->collider->GetObject(), harness.Scenes().Find("region"));

    EXPECT_FALSE(Physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 1.4f).has_value()) << "too short";
    EXPECT_FALSE(Physics().Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}).has_value()) << "nothing behind";
}

TEST_F(QueryTest, RayOfZeroLengthPicksTheColliderUnderThePoint) {
    // The point is about 0.36 from the middle ball's centre, inside its radius of 0.5. A zero
    // direction cannot be normalised, so this case must not depend on one.
    const auto picked = Physics().Raycast({4.2f, 0.3f}, {0.0f, 0.0f}, 0.0f, LayerMask::Of(kFruitLayer));
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->collider, ColliderOf(middle_));
    EXPECT_EQ(picked->point, (Vector2{4.2f, 0.3f}));
    EXPECT_EQ(picked->distance, 0.0f);
    EXPECT_EQ(Physics().OverlapPoint({4.2f, 0.3f}, LayerMask::Of(kFruitLayer)), ColliderOf(middle_));

    EXPECT_FALSE(Physics().Raycast({2.0f, 0.0f}, {}, 0.0f, LayerMask::Of(kFruitLayer)).has_value()) << "other layer";
    EXPECT_FALSE(Physics().Raycast({3.0f, 0.0f}, {}, 0.0f).has_value()) << "between the balls";
    EXPECT_EQ(Physics().OverlapPoint({1.0f, 0.0f}), nullptr) << "triggers are left out unless asked for";
    EXPECT_NE(Physics().OverlapPoint({1.0f, 0.0f}, LayerMask::All, QueryTriggers::Include), nullptr);

    // Takes effect at once, with no step in between.
    middle_->SetActive(false);
    EXPECT_EQ(Physics().OverlapPoint({4.2f, 0.3f}), nullptr) << "an inactive object is out of the world";
}

TEST_F(QueryTest, RayStartingInsideAColliderHitsItWhereItStarts) {
    const auto hit = Physics().Raycast({5.8f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, ColliderOf(far_));
    EXPECT_EQ(hit->point, (Vector2{5.8f, 0.0f}));
    // There is no surface to take a normal from at a start inside the ball, so the expected one is
    // the ray's direction reversed.
    EXPECT_EQ(hit->normal, (Vector2{-1.0f, 0.0f}));
    EXPECT_EQ(hit->distance, 0.0f);
}

}  // namespace
}  // namespace orchard::testing
