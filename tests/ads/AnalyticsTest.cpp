#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/AnalyticsManager.h"
#include "gameplay/scene/InGameScene.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/usage/UsageAnalytics.h"
#include "tests/ads/AdScene.h"

namespace orchard::testing {
namespace {

// Usage analytics starts once per run, however many scenes load; every purchase of a skin other
// than the basic one and every coin reward is one attribution event of its own, sent at once.
TEST(Analytics, StartsUsageAnalyticsOnceAndReportsEachPurchaseAndCoinReward) {
    AdScene scene;
    scene.harness.StepFrames(1);
    scene.harness.Scenes().LoadScene(kInGameSceneName);
    scene.harness.StepFrames(1);
    const auto sessions = scene.Records(sdk::UsageAnalytics::kOutboxName);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["kind"], "session_start");
    EXPECT_EQ(sessions[0]["crash_reporting"], true);
    EXPECT_EQ(sessions[0]["logging"], true);
    EXPECT_EQ(sessions[0]["log_level"], "verbose");

    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    for (int skin = 0; skin <= AdSetting::kPurchasableSkins + 1; ++skin) analytics.ReportSkinPurchase(skin);
    for (int claim = 0; claim < 3; ++claim) analytics.ReportCoinReward();

    std::vector<std::string> reported;
    for (const auto& record : scene.Records(sdk::Attribution::kOutboxName)) {
        if (record["kind"] != "event") continue;
        EXPECT_EQ(record["token"], sdk::Outbox::kWithheld);
        const auto& parameters = record["callback_parameters"];
        std::string event = parameters["event"].get<std::string>();
        if (parameters.contains("skin")) event.append(" ").append(parameters["skin"].get<std::string>());
        reported.push_back(std::move(event));
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"skin_purchase 1", "skin_purchase 2", "skin_purchase 3", "skin_purchase 4", "coin_reward",
                                                  "coin_reward", "coin_reward"}));
}

}  // namespace
}  // namespace orchard::testing
