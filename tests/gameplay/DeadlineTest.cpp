/*
 * Holds a fruit at exact heights around the deadline and steps time to just before and just after
 * each limit, checking the warning flag, the loss count and the warning picture. Contact with the
 * line counts from a fruit's lowest point, warns after one second and loses after three. The tests
 * move the fruit by writing its transform, so physics plays no part in the timing.
 */
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Deadline.h"
#include "tests/gameplay/InGameFixture.h"

using orchard::FruitKind;
using orchard::FruitState;

namespace {

/// The region is tracked from the step after a fruit appears; these margins keep every check a
/// few steps clear of the 1 s and 3 s marks.
constexpr double kJustBefore = -0.05;
constexpr double kJustAfter = 0.05;

class Deadline : public orchard::testing::InGameFixture {
protected:
    /// The height at which a fruit's lowest point lies exactly on the line.
    [[nodiscard]] float OnTheLine(const orchard::Fruit& fruit) const {
        // The centre lies one radius above the lowest point, and the fruit's local scale serves as
        // that radius.
        return Game().GetDeadline().DeadlineY() + fruit.GetTransform().LocalScale().y;
    }

    /// A fruit held still with its lowest point `above` the line (negative: below it).
    orchard::Fruit& HoldOverLine(float above) {
        orchard::Fruit& fruit = FloatFruit(FruitKind::Two, {0.0f, 0.0f});
        // The height depends on the fruit's own scale, so the fruit has to exist before it can be
        // placed.
        MoveTo(fruit, OnTheLine(fruit) + above);
        return fruit;
    }

    static void MoveTo(orchard::Fruit& fruit, float y) {
        const engine::Vector3 position = fruit.GetTransform().LocalPosition();
        fruit.GetTransform().SetLocalPosition({position.x, y, position.z});
    }

    [[nodiscard]] int Losses() const { return Game().Stats().losses; }
};

TEST_F(Deadline, FruitOnTheLineWarnsAfterOneSecondAndLosesAfterThree) {
    orchard::Fruit& fruit = HoldOverLine(0.0f);

    harness.StepSeconds(1.0 + kJustBefore);
    EXPECT_FALSE(fruit.DeadlineFlag());
    EXPECT_NE(fruit.State(), FruitState::Deadline);
    // Moves the clock from 0.95 s to 1.05 s, across the first limit.
    harness.StepSeconds(kJustAfter - kJustBefore);
    EXPECT_TRUE(fruit.DeadlineFlag());
    EXPECT_EQ(fruit.State(), FruitState::Deadline);

    // Adds 1.9 s to reach 2.95 s; the next step of 0.1 s crosses the three-second limit.
    harness.StepSeconds(2.0 + kJustBefore - kJustAfter);
    EXPECT_EQ(Losses(), 0);
    harness.StepSeconds(kJustAfter - kJustBefore);
    EXPECT_EQ(Losses(), 1);
}

TEST_F(Deadline, FruitJustBelowTheLineIsNeverOverIt) {
    // Touching the line counts and a thousandth below it does not, so this and the test above pin
    // the comparison from both sides.
    orchard::Fruit& fruit = HoldOverLine(-0.001f);
    harness.StepSeconds(4.0);
    EXPECT_FALSE(fruit.DeadlineFlag());
    EXPECT_EQ(Losses(), 0);
}

TEST_F(Deadline, OneStepBelowTheLineStartsTheCountAgain) {
    orchard::Fruit& fruit = HoldOverLine(0.0f);
    // Only 0.1 s short of losing. If the short dip merely paused the count, the loss would come
    // long before the 2.95 s checked below.
    harness.StepSeconds(2.9);
    ASSERT_TRUE(fruit.DeadlineFlag());

    MoveTo(fruit, OnTheLine(fruit) - 0.2f);
    harness.StepFrames(1);
    EXPECT_FALSE(fruit.DeadlineFlag());
    MoveTo(fruit, OnTheLine(fruit));

    harness.StepSeconds(3.0 + kJustBefore);
    EXPECT_EQ(Losses(), 0);
    harness.StepSeconds(kJustAfter - kJustBefore);
    EXPECT_EQ(Losses(), 1);
}

TEST_F(Deadline, NoTimerRunsWhileTheGameIsPaused) {
    HoldOverLine(0.5f);
    harness.StepSeconds(2.5);
    Game().Pause();
    harness.StepSeconds(5.0);
    EXPECT_EQ(Losses(), 0);
    Game().Resume();

    // The 2.5 s before the pause still count: with this wait they make 2.95 s, and the five paused
    // seconds add nothing.
    harness.StepSeconds(0.5 + kJustBefore);
    EXPECT_EQ(Losses(), 0);
    harness.StepSeconds(kJustAfter - kJustBefore);
    EXPECT_EQ(Losses(), 1);
}

TEST_F(Deadline, WarningPicturePulsesOnlyWhileTheRegionHoldsAFruitForOverASecond) {
    const engine::SpriteRenderer& picture = *harness.Scenes().Find("DeadlinePicture")->GetComponent<engine::SpriteRenderer>();
    // In the warning region, well below the line.
    orchard::Fruit& fruit = HoldOverLine(-0.5f);

    harness.StepSeconds(1.0 + kJustBefore);
    EXPECT_EQ(picture.GetColor().a, 0.0f);
    harness.StepSeconds(kJustAfter - kJustBefore);
    EXPECT_GT(picture.GetColor().a, 0.4f);
    // Samples the pulse at a second moment, where the picture must still be visible.
    harness.StepSeconds(0.5);
    EXPECT_GT(picture.GetColor().a, 0.0f);

    // Near the floor the fruit is out of the warning region, and the picture has two frames to
    // vanish completely.
    MoveTo(fruit, Game().BottomY() + 1.0f);
    harness.StepFrames(2);
    EXPECT_EQ(picture.GetColor().a, 0.0f);
}

}  // namespace
