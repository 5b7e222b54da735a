/*
 * Checks how game time, unscaled time and fixed steps advance as the harness plays frames of 1/60
 * s on a virtual clock. A counting component records the fixed steps, and the tests compare its
 * count and the time service's readings with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/Services.h"
#include "tests/common/EngineHarness.h"

using orchard::testing::EngineHarness;

namespace {

// Counts fixed steps and keeps the frame time seen in the latest one.
class StepCounter : public engine::Component {
public:
    int steps = 0;
    float stepDelta = 0.0f;

protected:
    void FixedUpdate() override {
        ++steps;
        stepDelta = engine::GetTime().DeltaTime();
    }
};

}  // namespace

TEST(Time, FixedStepsFollowGameTime) {
    struct Case {
        float timeScale;
        float fixedStep;
        int frames;
        int expectedSteps;
    };
    // Expected steps are frames / 60 * scale / step: in the fourth row, 60 frames at half speed
    // give 0.5 s, and 0.5 / 0.02 = 25.
    const Case cases[] = {
        {1.0f, 0.02f, 60, 50},          // 1 s of play: some frames run no step, others one
        {1.0f, 1.0f / 120.0f, 30, 60},  // two steps in every frame
        {0.0f, 0.02f, 60, 0},           // paused: no step at all
        {0.5f, 0.02f, 60, 25},
        {1.0f, 1.0f / 60.0f, 6000, 6000},  // a step of one frame: one in every frame, for good
    };
    for (const Case& c : cases) {
        // A fresh engine for each row, so no leftover time carries over.
        EngineHarness harness;
        auto& counter = harness.Spawn<StepCounter>("counter");
        harness.Time().SetFixedDeltaTime(c.fixedStep);
        harness.Time().SetTimeScale(c.timeScale);
        harness.StepFrames(c.frames);
        EXPECT_EQ(counter.steps, c.expectedSteps) << "time scale " << c.timeScale << ", step " << c.fixedStep;
        // Without a step, stepDelta keeps its initial 0 and has nothing to compare.
        if (c.expectedSteps > 0) {
            EXPECT_FLOAT_EQ(counter.stepDelta, c.fixedStep) << "inside a step, the frame time is the step";
        }
    }
}

TEST(Time, FrameTimesScaleButUnscaledTimeRunsOn) {
    EngineHarness harness;
    harness.Time().SetTimeScale(0.0f);
    harness.StepFrames(60);
    EXPECT_DOUBLE_EQ(harness.Time().GameTime(), 0.0);
    EXPECT_NEAR(harness.Time().UnscaledTime(), 1.0, 1e-6);
    EXPECT_NEAR(harness.Time().RealtimeSinceStartup(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(harness.Time().DeltaTime(), 0.0f);
    EXPECT_NEAR(harness.Time().UnscaledDeltaTime(), 1.0 / 60.0, 1e-6);
    EXPECT_EQ(harness.Time().FrameCount(), 60);
}

TEST(Time, LongStallIsCutToTheMaximumFrame) {
    EngineHarness harness;
    auto& counter = harness.Spawn<StepCounter>("counter");
    harness.StepFrames(1);
    // The cast is unchecked and relies on the harness running on a virtual clock.
    static_cast<engine::VirtualClock&>(harness.Engine().GetClock()).Advance(30.0);
    const int before = counter.steps;
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(harness.Time().UnscaledDeltaTime(), engine::Time::kDefaultMaximumDeltaTime);
    // Counts the stalled frame's steps alone. Uncut, 30 s at a step of 0.02 s would need 1500.
    EXPECT_LE(counter.steps - before, 17);
}
