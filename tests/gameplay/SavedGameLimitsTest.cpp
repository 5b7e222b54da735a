/*
 * Covers the limits applied to a saved game: turns, positions, the number of fruits, the score and
 * the capacity formula. KeepWithinBox changes the record in place, so the tests look at what is
 * left in it and at how many warnings were logged.
 */
#include <gtest/gtest.h>

#include "gameplay/SavedGameLimits.h"
#include "tests/common/LogCapture.h"

using orchard::BoxLimits;
using orchard::FruitSaveData;
using orchard::GameData;

namespace {

// Walls at -3 and 3, floor at -6, drop line at 5, and room for 4 fruits.
const BoxLimits kBox{-3.0f, 3.0f, -6.0f, 5.0f, 4};

FruitSaveData At(float x, float y) { return {1, x, y, 0.5f, 0.0f, 0.0f, 90.0f}; }

TEST(SavedGameLimits, TurnsComeBackBetweenZeroAndAFullTurn) {
    struct Case {
        float read;
        float kept;
    };
    // -1e-8 plus 360 rounds to exactly 360 in a float, which lies outside the range, so it must
    // come back as 0. 725 is two full turns and 5 degrees.
    const Case cases[] = {{90.0f, 90.0f}, {360.0f, 0.0f}, {-90.0f, 270.0f}, {-1e-8f, 0.0f}, {725.0f, 5.0f}};
    for (const Case& turn : cases) {
        SCOPED_TRACE(turn.read);
        EXPECT_EQ(orchard::NormalizedDegrees(turn.read), turn.kept);
    }
    // A turn far beyond a float's whole numbers still comes down to a small one for the physics.
    const float huge = orchard::NormalizedDegrees(1.1e38f);
    EXPECT_GE(huge, 0.0f);
    EXPECT_LT(huge, 360.0f);
}

TEST(SavedGameLimits, LeavesOutFruitsOutsideTheBoxAndBeyondItsCapacityWithOneWarningEach) {
    struct Case {
        const char* name;
        std::vector<FruitSaveData> read;
        std::size_t kept;
        std::size_t warnings;
    };
    // Warnings are counted per reason and not per fruit: three misplaced fruits give one. In the
    // last case the position rule removes one of six and the capacity rule one of the remaining
    // five, hence 4 kept and 2 warnings.
    const Case cases[] = {
        {"inside, edges included", {At(-3.0f, -6.0f), At(3.0f, 5.0f), At(0.0f, 0.0f)}, 3, 0},
        {"left of the wall, under the floor, over the drop line", {At(-3.5f, 0.0f), At(0.0f, -6.5f), At(0.0f, 5.5f), At(1.0f, 1.0f)}, 1, 1},
        {"more than the box holds", {At(0, 0), At(0, 1), At(0, 2), At(0, 3), At(0, 4), At(1, 1)}, 4, 1},
        {"both", {At(9, 9), At(0, 0), At(0, 1), At(0, 2), At(0, 3), At(0, 4)}, 4, 2},
    };
    for (const Case& record : cases) {
        SCOPED_TRACE(record.name);
        GameData data;
        data.Fruits = record.read;
        orchard::testing::LogCapture log;
        orchard::KeepWithinBox(data, kBox);
        EXPECT_EQ(data.Fruits->size(), record.kept);
        EXPECT_EQ(log.Warnings().size(), record.warnings);
    }
}

TEST(SavedGameLimits, BoundsTurnsDepthsAndTheScore) {
    GameData data;
    data.Score = -40;
    // The first fruit has an absurd depth, which becomes 0, while the second one's 0.25 must
    // survive. The turns -30 and 400 become 330 and 40.
    data.Fruits = {{2, 0.0f, 0.0f, 1e30f, 1.1e38f, -30.0f, 400.0f}, {3, 1.0f, 1.0f, 0.25f, 0.0f, 0.0f, 10.0f}};
    orchard::testing::LogCapture log;
    orchard::KeepWithinBox(data, kBox);

    EXPECT_EQ(data.Score, 0);
    EXPECT_EQ(log.Warnings().size(), 1u);
    const FruitSaveData& turned = data.Fruits->front();
    EXPECT_EQ(turned.PositionZ, 0.0f);
    EXPECT_LT(turned.RotationX, 360.0f);
    EXPECT_EQ(turned.RotationY, 330.0f);
    EXPECT_EQ(turned.RotationZ, 40.0f);
    EXPECT_EQ(data.Fruits->back().PositionZ, 0.25f);
}

TEST(SavedGameLimits, CapacityIsTheBoxAreaOverTheSmallestDisc) {
    // 6.6 times 11.2 is 73.92, and a disc of radius 0.3 covers about 0.283, which gives 261.4,
    // rounded down. A unit disc does not fit the unit area even once, so the result is 0.
    EXPECT_EQ(orchard::BoxCapacity(6.6f, 11.2f, 0.3f), 261);
    EXPECT_EQ(orchard::BoxCapacity(1.0f, 1.0f, 1.0f), 0);
}

}  // namespace
