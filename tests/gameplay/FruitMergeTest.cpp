/*
 * Drives real merges by placing touching fruits of one kind and stepping frames until the box
 * changes, then checks the new fruit, score, coins, sound and vibration. The waiting helper gives
 * up after a fixed number of frames, so a merge that does not happen fails the test instead of
 * hanging it. Sound and vibration counts live in shared objects, which is why tests reset them or
 * compare with a value read beforehand.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "sdk/vibration/Vibrator.h"
#include "settings/AudioManager.h"
#include "tests/gameplay/InGameFixture.h"

using orchard::FruitKind;

namespace {

// Half a second at 60 frames a second, well over the tenth of a second that placed fruits wait
// before merging.
constexpr int kMaxFramesToMerge = 30;
constexpr int kMaxFramesForEffects = 600;

// Plain arithmetic on the enumerator with no upper bound, so the reward test leaves its loop pass
// for Eleven before using it.
FruitKind After(FruitKind kind) { return static_cast<FruitKind>(static_cast<int>(kind) + 1); }

class FruitMerge : public orchard::testing::InGameFixture {
protected:
    // The vibrator is reached through a static call, so vibrations from an earlier test could
    // otherwise be counted here.
    FruitMerge() { sdk::Vibrator::Device().Reset(); }

    /// Steps frames until `done` holds; the number of frames it took, or -1.
    int StepUntil(const std::function<bool()>& done) {
        for (int frame = 1; frame <= kMaxFramesToMerge; ++frame) {
            harness.StepFrames(1);
            if (done()) return frame;
        }
        return -1;
    }

    [[nodiscard]] int Plays(const char* sound) const { return orchard::AudioManager::Instance()->PlayCount(sound); }
    [[nodiscard]] int Score() const { return Game().Score().Value(); }
    [[nodiscard]] orchard::Fruit* FirstOf(FruitKind kind) const {
        for (orchard::Fruit* fruit : BoxFruits()) {
            if (fruit->Kind() == kind) return fruit;
        }
        return nullptr;
    }

    /// Lets the effects still sounding finish, so a merge's sounds find free channels.
    void LetEffectsFinish() {
        for (int frame = 0; frame < kMaxFramesForEffects && orchard::AudioManager::Instance()->BusyChannels() > 0; ++frame) harness.StepFrames(1);
    }

    void EmptyBox() {
        for (orchard::Fruit* fruit : BoxFruits()) Pool().Free(fruit->GetObject());
    }
};

// The score and sound belong to the kind that merges, but the vibration length comes from the
// larger fruit it produces. Coins appear only in the rows from Eight to Ten, and two Elevens leave
// the box empty.
TEST_F(FruitMerge, TwoOfAKindBecomeOneOfTheNextWithItsRewards) {
    struct Case {
        FruitKind kind;
        const char* sound;
        int coins;
    };
    const Case cases[] = {
        {FruitKind::One, "combine1", 0},    {FruitKind::Three, "combine1", 0},  {FruitKind::Four, "combine2", 0},
        {FruitKind::Seven, "combine2", 0},  {FruitKind::Eight, "combine3", 250}, {FruitKind::Nine, "combine3", 500},
        {FruitKind::Ten, "combine3", 2000}, {FruitKind::Eleven, "firework", 0},
    };
    for (const Case& merge : cases) {
        SCOPED_TRACE(static_cast<int>(merge.kind) + 1);
        LetEffectsFinish();
        EmptyBox();
        sdk::Vibrator::Device().Reset();
        const engine::Vector2 contact = StackTwo(merge.kind);
        // The starting values are read after the fruits are placed but before any frame runs, so
        // the differences below come from the merge alone.
        const int score = Score();
        const int coins = Game().Coin().Value();
        const int plays = Plays(merge.sound);

        ASSERT_NE(StepUntil([&] { return CountInBox(merge.kind) == 0; }), -1);

        EXPECT_EQ(Score(), score + data.fruits.DataOf(merge.kind).Score);
        EXPECT_EQ(Game().Coin().Value(), coins + merge.coins);
        EXPECT_EQ(Plays(merge.sound), plays + 1);
        EXPECT_EQ(sdk::Vibrator::Device().Count(), 1);
        if (merge.kind == FruitKind::Eleven) {
            EXPECT_TRUE(BoxFruits().empty());
            EXPECT_EQ(sdk::Vibrator::Device().LastMilliseconds(), 100);
            continue;
        }
        ASSERT_EQ(BoxFruits().size(), 1u);
        const orchard::Fruit* merged = FirstOf(After(merge.kind));
        ASSERT_NE(merged, nullptr);
        EXPECT_NEAR(merged->GetTransform().Position().x, contact.x, 0.01f);
        EXPECT_NEAR(merged->GetTransform().Position().y, contact.y, 0.01f);
        // The cast cuts off the fraction: a radius of 2.57 gives 25 milliseconds, not 26.
        const auto vibration = static_cast<std::int64_t>(data.fruits.DataOf(After(merge.kind)).Radius * 10.0f);
        EXPECT_EQ(sdk::Vibrator::Device().LastMilliseconds(), vibration);
    }
}

TEST_F(FruitMerge, ThreeTouchingFruitsMergeOnce) {
    const float radius = RadiusOf(FruitKind::One);
    // Places the three centres in an equilateral triangle whose sides are two radii less the
    // overlap, so each fruit touches both others equally. With radius 1 and overlap 0.02 the side
    // is 1.98, half is 0.99 and the apex is about 1.715 high.
    const float half = radius - kTouchOverlap * 0.5f;
    const float apex = std::sqrt(std::pow(2.0f * radius - kTouchOverlap, 2.0f) - half * half);
    FloatFruit(FruitKind::One, {-half, 0.0f});
    FloatFruit(FruitKind::One, {half, 0.0f});
    FloatFruit(FruitKind::One, {0.0f, apex});

    ASSERT_NE(StepUntil([&] { return CountInBox(FruitKind::One) < 3; }), -1);
    EXPECT_EQ(CountInBox(FruitKind::One), 1);
    EXPECT_EQ(CountInBox(FruitKind::Two), 1);
    EXPECT_EQ(Game().Stats().merges, 1);
    EXPECT_EQ(Score(), data.fruits.DataOf(FruitKind::One).Score);

    // A further second shows that the One left over stays unmerged beside the Two.
    harness.StepSeconds(1.0);
    EXPECT_EQ(CountInBox(FruitKind::One), 1);
    EXPECT_EQ(Game().Stats().merges, 1);
}

TEST_F(FruitMerge, PlacedFruitsWaitATenthOfASecondOfGameTimeBeforeMerging) {
    StackTwo(FruitKind::One);
    const orchard::Fruit& first = *BoxFruits().front();
    Game().Pause();
    harness.StepFrames(30);
    EXPECT_TRUE(first.NoMergeFlag());
    Game().Resume();

    // Five frames are about 0.083 s, still inside the wait; ten are about 0.167 s, past it. Had
    // the 30 paused frames counted, the pair would already be gone at the first check.
    harness.StepFrames(5);
    EXPECT_EQ(CountInBox(FruitKind::One), 2);
    harness.StepFrames(5);
    EXPECT_EQ(CountInBox(FruitKind::One), 0);
}

TEST_F(FruitMerge, MergedFruitWaitsATenthOfASecondBeforeMergingAgain) {
    // Two Ones side by side, and a Two floating just below the point where their merge puts the
    // new Two, so the two Twos touch from the moment it appears and its weight keeps them so.
    const float half = RadiusOf(FruitKind::One) - kTouchOverlap * 0.5f;
    FloatFruit(FruitKind::One, {-half, 0.0f});
    FloatFruit(FruitKind::One, {half, 0.0f});
    // At 1.8 radii between the centres, where 2 would just touch, the two Twos overlap by a fifth
    // of a radius.
    FloatFruit(FruitKind::Two, {0.0f, -RadiusOf(FruitKind::Two) * 1.8f});
    ASSERT_NE(StepUntil([&] { return CountInBox(FruitKind::One) == 0; }), -1);
    ASSERT_EQ(CountInBox(FruitKind::Two), 2);

    harness.StepFrames(5);
    EXPECT_EQ(CountInBox(FruitKind::Two), 2);
    EXPECT_NE(StepUntil([&] { return CountInBox(FruitKind::Three) == 1; }), -1);
    EXPECT_EQ(CountInBox(FruitKind::Two), 0);
}

}  // namespace

namespace {

// Both totals clamp instead of wrapping round: adding 250 to a balance 100 below the maximum gives
// the maximum, and taking 5 from 3 gives 0.
TEST_F(FruitMerge, ScoreAndCoinsStopAtTheLargestValue) {
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    Game().Score().SetValue(kLargest - 1);
    StackTwo(FruitKind::One);
    ASSERT_NE(StepUntil([&] { return CountInBox(FruitKind::One) == 0; }), -1);
    EXPECT_EQ(Score(), kLargest);

    Game().Coin().SetValue(kLargest - 100);
    Game().IncreaseCoin(250);
    EXPECT_EQ(Game().Coin().Value(), kLargest);
    Game().Coin().SetValue(3);
    Game().IncreaseCoin(-5);
    EXPECT_EQ(Game().Coin().Value(), 0);
}

}  // namespace
