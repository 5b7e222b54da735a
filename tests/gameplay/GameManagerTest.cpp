#include "tests/gameplay/InGameFixture.h"

using orchard::testing::InGameFixture;

TEST_F(InGameFixture, FirstFrameHoldsAFruitOfTheDealtKinds) {
    ASSERT_NE(Game().CurrentFruit(), nullptr);
    EXPECT_LT(static_cast<int>(Game().NextFruitKind()), orchard::kDealtKindCount);
}
