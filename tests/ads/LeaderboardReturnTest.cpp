#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Services.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "online/Platform.h"
#include "sdk/gameservice/GameService.h"
#include "sdk/gameservice/LeaderboardScreen.h"
#include "tests/ads/AdScene.h"
#include "tests/common/LogCapture.h"

namespace orchard::testing {
namespace {

constexpr const char* kRefusal = "[ShowInterstitial] Fail / Reason: Leaderboard showing...";

// The HUD's ranking button brings up the game service's screen; coming back from it is a return
// from the background, whose interstitial is refused while the game still counts the screen as
// in front, and a frame or two later interstitials may show again.
TEST(LeaderboardReturn, TheReturnsInterstitialIsRefusedAndTheScreenStopsCountingSoonAfter) {
    AdScene scene;
    scene.PassStartCooldown();
    ASSERT_TRUE(Platform::Instance()->Authenticated());
    const engine::Object* ranking = engine::GetScenes().Find("RankingButton");
    ASSERT_NE(ranking, nullptr);
    scene.harness.Tap(ranking->GetComponent<engine::RectTransform>()->ScreenCentre());
    scene.harness.StepFrames(2);
    ASSERT_TRUE(Platform::Instance()->GetGameService()->IsLeaderboardScreenOpen());
    scene.harness.StepSeconds(1.0);

    LogCapture log;
    const engine::Object* close = engine::GetScenes().Find(sdk::LeaderboardScreen::kCloseButtonName);
    ASSERT_NE(close, nullptr);
    scene.harness.Tap(close->GetComponent<engine::RectTransform>()->ScreenCentre());
    scene.harness.StepFrames(2);
    EXPECT_EQ(std::count(log.Warnings().begin(), log.Warnings().end(), kRefusal), 1);
    scene.harness.StepFrames(2);
    EXPECT_FALSE(Platform::Instance()->IsLeaderboardShow());

    scene.Ads().ShowInterstitial();
    EXPECT_TRUE(scene.WaitForAd()) << "the screen no longer holds interstitials back";
}

}  // namespace
}  // namespace orchard::testing
