/*
 * Drives the splash and title scenes on a headless engine and checks which scene is active after
 * simulated time or a tap. A `SceneFlow` registers the scenes and counts loads, but loads none
 * itself. A test therefore has to load a scene by name before it can look up objects, then step
 * the harness so that timers and input take effect.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/DesignerData.h"
#include "gameplay/scene/InGameScene.h"
#include "tests/common/EngineHarness.h"
#include "ui/SceneController.h"
#include "ui/scene/SplashScene.h"
#include "ui/scene/TitleScene.h"

namespace {

using orchard::testing::EngineHarness;

/// Every scene of the game registered on a headless engine, nothing loaded yet.
class SceneFlow {
public:
    explicit SceneFlow(engine::EngineOptions options = {}) : harness(options) {
        data.Load();
        orchard::RegisterSplashScene(harness.Scenes(), data);
        orchard::RegisterTitleScene(harness.Scenes(), data);
        orchard::RegisterInGameScene(harness.Scenes(), data);
        harness.Scenes().OnSceneLoaded().AddListener<&SceneFlow::CountLoad>(this);
    }
    // Members are destroyed in reverse order, so `data` would go before `harness`. Destroying the
    // scene objects in the body lets them go while the data and the load counter still exist.
    ~SceneFlow() {
        harness.Scenes().OnSceneLoaded().RemoveListener<&SceneFlow::CountLoad>(this);
        harness.Scenes().DestroyAll();
    }

    [[nodiscard]] const std::string& Active() { return harness.Scenes().ActiveSceneName(); }

    EngineHarness harness;
    orchard::DesignerData data;
    int loads = 0;

private:
    void CountLoad(const std::string&) { ++loads; }
};

}  // namespace

TEST(Splash, ShowsTheLogoForTheLastTenthOfASecondThenLoadsTheGame) {
    SceneFlow flow;
    flow.harness.Scenes().LoadScene(orchard::kSplashSceneName);
    engine::Object& logo = *flow.harness.Scenes().Find("CompanyLogo");
    // The checks fall at 0.85, 0.95 and 1.05 seconds, each 0.05 away from the changes expected
    // near 0.9 and 1.0, so frame rounding cannot tip them.
    flow.harness.StepSeconds(0.85);
    EXPECT_FALSE(logo.ActiveSelf());
    flow.harness.StepSeconds(0.1);
    EXPECT_TRUE(logo.ActiveSelf());
    EXPECT_EQ(flow.Active(), orchard::kSplashSceneName);
    flow.harness.StepSeconds(0.1);
    EXPECT_EQ(flow.Active(), orchard::kInGameSceneName);
    EXPECT_EQ(orchard::SceneController::Instance()->CurrentSceneName(), orchard::kInGameSceneName);
}

TEST(Splash, OnlyScreensThreeTimesAsTallAsWideWidenTheCamera) {
    // 2400 / 1080 is about 2.2 and keeps size 5, while 3240 / 1080 is exactly 3, so the limit
    // itself already counts as tall.
    for (const auto& [height, size] : {std::pair{2400, 5.0f}, std::pair{3240, 5.5f}}) {
        SceneFlow flow(orchard::testing::ScreenOptions(1080, height));
        flow.harness.Scenes().LoadScene(orchard::kSplashSceneName);
        EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), size) << "1080 x " << height;
    }
}

TEST(Title, AReactivatedTitleStartsTheGameOnceForOnePress) {
    SceneFlow flow;
    flow.harness.Scenes().LoadScene(orchard::kTitleSceneName);
    flow.harness.StepFrames(1);
    engine::Object& canvas = *flow.harness.Scenes().Find("TitleCanvas");
    canvas.SetActive(false);
    canvas.SetActive(true);
    // Read after the title has loaded and been switched off and on, so only loads caused by the
    // press are counted. A start handler registered twice could show up as two.
    const int loads = flow.loads;
    const auto* button = flow.harness.Scenes().Find("StartButton")->GetComponent<engine::RectTransform>();
    flow.harness.Tap(button->ScreenCentre());
    flow.harness.StepFrames(2);
    EXPECT_EQ(flow.Active(), orchard::kInGameSceneName);
    EXPECT_EQ(flow.loads, loads + 1);
}
