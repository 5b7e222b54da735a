#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AnalyticsManager.h"
#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/JsonFile.h"
#include "sdk/mediation/FullScreenAdView.h"
#include "sdk/outbox/Outbox.h"
#include "tests/ads/AdScene.h"
#include "tests/common/ChildProcess.h"

namespace orchard::testing {
namespace {

/// Every line the log writes while it lives, whatever its level.
class LogLines {
public:
    LogLines() {
        engine::Log::SetEchoToStandardError(false);
        engine::Log::OnLine().AddListener<&LogLines::OnLine>(this);
    }
    ~LogLines() {
        engine::Log::OnLine().RemoveListener<&LogLines::OnLine>(this);
        engine::Log::SetEchoToStandardError(true);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines;

private:
    void OnLine(engine::LogLevel, std::string_view line) { lines.emplace_back(line); }
};

/// Every text of `ads.json` but the designer's notes: the accounts' keys, ids and tokens, read
/// from the file itself rather than from what the game made of it.
std::vector<std::string> AccountSecrets() {
    std::vector<std::string> secrets;
    const auto root = ReadJsonFile(engine::GetApplication().FindAsset("ads.json"));
    if (!root) return secrets;
    for (const auto& [key, value] : root->items()) {
        if (value.is_string()) secrets.push_back(value.get<std::string>());
        if (value.is_array() && key != "_why") {
            for (const auto& item : value) secrets.push_back(item.get<std::string>());
        }
    }
    return secrets;
}

// A run that starts every service, shows every kind of ad and reports every event writes none
// of the accounts' secrets: not into the log, not into what the stand-ins write out.
TEST(AccountSecrets, NeverReachTheLogOrTheOutboxes) {
    LogLines log;
    AdScene scene;
    scene.PassStartCooldown();
    scene.Ads().BidderEnableTest();
    scene.Ads().ShowMediationDebugger();
    scene.Ads().ShowInterstitial();
    ASSERT_TRUE(scene.WaitForAd());
    scene.harness.StepSeconds(sdk::FullScreenAdView::kInterstitialCloseDelay);
    ASSERT_TRUE(scene.TapClose());
    scene.Ads().ShowRewardedAd();
    ASSERT_TRUE(scene.WaitForAd());
    scene.harness.StepSeconds(sdk::FullScreenAdView::kRewardedLength);
    ASSERT_TRUE(scene.TapClose());
    scene.Ads().DestroyBannerAd();
    scene.Ads().RequestBanner();
    for (int skin = 0; skin <= AdSetting::kPurchasableSkins; ++skin) AnalyticsManager::Instance()->ReportSkinPurchase(skin);
    AnalyticsManager::Instance()->ReportCoinReward();
    scene.harness.StepSeconds(2.0);

    const std::vector<std::string> secrets = AccountSecrets();
    ASSERT_EQ(secrets.size(), 20u);
    std::vector<std::filesystem::path> outboxes;
    for (const auto& entry : std::filesystem::directory_iterator(engine::GetApplication().DataFolder())) {
        if (entry.path().extension() == ".jsonl") outboxes.push_back(entry.path());
    }
    EXPECT_EQ(outboxes.size(), 3u) << "attribution, events and usage analytics";
    for (const std::filesystem::path& outbox : outboxes) {
        const std::string text = FileText(outbox);
        EXPECT_NE(text.find(sdk::Outbox::kWithheld), std::string::npos) << outbox << " withholds what it would send";
        for (const std::string& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << outbox << " holds " << secret;
    }
    ASSERT_FALSE(log.lines.empty());
    for (const std::string& line : log.lines) {
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace orchard::testing
