#include <cmath>

#include "tests/gameplay/InGameFixture.h"

namespace {

using orchard::FruitKind;

class FruitRolling : public orchard::testing::InGameFixture {
protected:
    /// How far a fruit of `kind`, set on the floor against the left wall and pushed to the right
    /// at `speed`, travels before the physics puts it to rest (at most 20 s).
    float RollDistance(FruitKind kind, float speed) {
        const float radius = RadiusOf(kind);
        const float startX = -data.tuning.boxHalfWidth + radius + 0.01f;
        orchard::Fruit* fruit = Game().CreateFruit(static_cast<orchard::ObjectPoolKind>(kind), {startX, Game().BottomY() + radius, 0.0f}, {});
        fruit->Rigid().SetVelocity({speed, 0.0f});
        for (int frame = 0; frame < 1200 && (frame < 10 || fruit->Rigid().IsAwake()); ++frame) harness.StepFrames(1);
        EXPECT_FALSE(fruit->Rigid().IsAwake()) << "kind " << static_cast<int>(kind) + 1 << " still moves after 20 s";
        return fruit->GetTransform().LocalPosition().x - startX;
    }
};

TEST_F(FruitRolling, ANudgedFruitRollsAFewOfItsWidthsAndStops) {
    constexpr float kNudge = 2.0f;
    for (FruitKind kind : {FruitKind::One, FruitKind::Two, FruitKind::Three, FruitKind::Five}) {
        const float width = 2.0f * RadiusOf(kind);
        const float rolled = RollDistance(kind, kNudge);
        EXPECT_GT(rolled, 0.5f * width) << "kind " << static_cast<int>(kind) + 1 << " rolls rather than sticks";
        EXPECT_LT(rolled, 3.0f * width) << "kind " << static_cast<int>(kind) + 1 << " stops long before the far wall";
        orchard::Fruit::Clear();
        harness.StepFrames(1);
    }
}

}  // namespace
