/*
 * Checks that the scale follows the screen's width over height up to a cap, on the first frame and
 * again when the screen-size event is raised.
 */
#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "framework/GameEvents.h"
#include "gameplay/InGameScaler.h"
#include "tests/common/EngineHarness.h"

TEST(InGameScaler, ScalesWithTheAspectRatioUpToItsLimit) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is 0.55 times width over height, capped at 0.3575, which is reached at a ratio of
    // 0.65. 1080 / 2400 = 0.45 gives 0.2475 and 1080 / 1920 = 0.5625 gives 0.309375, while 1080 /
    // 1500 = 0.72 would give 0.396 and is held at the cap.
    for (const Case& screen : {Case{1080, 2400, 0.2475f}, Case{1080, 1920, 0.309375f}, Case{1080, 1500, 0.3575f}, Case{1280, 720, 0.3575f}}) {
        orchard::testing::EngineHarness harness(orchard::testing::ScreenOptions(screen.width, screen.height));
        // The screen itself takes the shape: a window wider than a phone would only show a column.
        engine::GetScreen().SetSize(screen.width, screen.height);
        auto& scaler = harness.Spawn<orchard::InGameScaler>("banner", orchard::InGameScaler::Setup{});
        harness.StepFrames(1);
        const engine::Vector3 scale = scaler.GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, screen.scale) << screen.width << " x " << screen.height;
        EXPECT_FLOAT_EQ(scale.y, screen.scale);
        EXPECT_FLOAT_EQ(scale.z, 1.0f);
    }
}

TEST(InGameScaler, AppliesTheRatioAgainWhenTheScreenSizeEventIsRaised) {
    orchard::GameEventVector2 sizeChanged;  // outlives the scene, as designer data does
    orchard::testing::EngineHarness harness(orchard::testing::ScreenOptions(1080, 2400));
    auto& scaler = harness.Spawn<orchard::InGameScaler>("banner", orchard::InGameScaler::Setup{&sizeChanged});
    harness.StepFrames(1);
    engine::GetScreen().SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(scaler.GetTransform().LocalScale().x, 0.2475f) << "nothing changes before the event";
    // No frame is stepped after this, so the new scale must be applied within the Invoke itself.
    sizeChanged.Invoke({1080.0f, 1920.0f});
    EXPECT_FLOAT_EQ(scaler.GetTransform().LocalScale().x, 0.309375f);
}
