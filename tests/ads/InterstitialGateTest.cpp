/*
 * Puts a game scene into one state after another, asks for an interstitial, and checks that it
 * either comes up or is refused with a single warning. The first test is driven by a table: each
 * row gets a fresh scene, its arrangement runs, and only then are the shown count and the log
 * taken as the baseline for the attempt. The second test follows one scene in which ads have been
 * bought off, through the banner, a game reset and a rewarded ad. Most arrangements let the start
 * cooldown run out first, since otherwise the cooldown could be what refuses the ad.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/time/Time.h"
#include "online/Platform.h"
#include "online/ShareManager.h"
#include "sdk/mediation/FullScreenAdView.h"
#include "sdk/share/ShareSheet.h"
#include "tests/ads/AdScene.h"
#include "tests/common/LogCapture.h"
#include "ui/scene/TitleScene.h"

namespace orchard::testing {
namespace {

// One row of the table. With a negative elapsed the warning must match the whole line; otherwise
// it is only the line's beginning, and the seconds after it are read as a number.
struct GateCase {
    const char* name;
    std::function<void(AdScene&)> arrange;
    /// The one warning the attempt gives; empty when the interstitial shows.
    std::string warning;
    /// For a cooldown: the seconds the warning says have passed since the last attempt or close.
    double elapsed = -1.0;
};

constexpr const char* kCooldown = "[ShowInterstitial] Fail / Reason: cooldown / elapsed: ";

// The gate's checks run in order and the first that fails is the one warning; "now" and the
// cooldown are real time, which starts the run at 0, so the game's first five seconds show no
// interstitial, and neither do the five after one closed.
TEST(InterstitialGate, RefusesWithTheFirstFailedCheckOrShowsTheAd) {
    const std::vector<GateCase> cases{
        {"ready", [](AdScene& scene) { scene.PassStartCooldown(); }, ""},
        {"rewarded ad under way",
         [](AdScene& scene) {
             scene.PassStartCooldown();
             scene.Ads().ShowRewardedAd();
         },
         "[ShowInterstitial] Fail / Reason: Rewarded Ad is playing"},
        {"no ads bought",
         [](AdScene& scene) {
             scene.data.cloudData.FreeAds = true;
             scene.PassStartCooldown();
         },
         "[ShowInterstitial] Fail / Reason: FreeAds"},
        {"never filled",
         [](AdScene& scene) {
             // Set before the cooldown is waited out, because the first loads happen in those
             // seconds; later, an interstitial could already be loaded.
             scene.Mediation().SetFill(sdk::AdFill::NoFill);
             scene.PassStartCooldown();
         },
         "[ShowInterstitial] Fail / Reason: Inter is not Loaded"},
        {"title scene",
         [](AdScene& scene) {
             scene.PassStartCooldown();
             scene.harness.Scenes().LoadScene(kTitleSceneName);
         },
         "[ShowInterstitial] Fail / Reason: current scene is Title"},
        {"sharing",
         [](AdScene& scene) {
             scene.PassStartCooldown();
             ShareManager::Instance()->Share("subject", "text", "https://example.com");
         },
         "[ShowInterstitial] Fail / Reason: Sharing...."},
        {"the share sheet reported back",
         [](AdScene& scene) {
             scene.PassStartCooldown();
             ShareManager::Instance()->Share("subject", "text", "https://example.com");
             // One frame more than the sheet stays open, so its report has arrived and sharing no
             // longer blocks the ad.
             scene.harness.StepFrames(1 + sdk::ShareSheet::kFramesOpen);
         },
         ""},
        {"leaderboard",
         [](AdScene& scene) {
             scene.PassStartCooldown();
             Platform::Instance()->ShowAllLeaderboardUI();
         },
         "[ShowInterstitial] Fail / Reason: Leaderboard showing..."},
        {"two seconds after start", [](AdScene& scene) { scene.harness.StepSeconds(2.0); }, kCooldown, 2.0},
        {"three seconds after a close",
         [](AdScene& scene) {
             scene.PassStartCooldown();
             scene.Ads().ShowInterstitial();
             // A failed ASSERT leaves only this lambda; the test body still goes on to its
             // attempt.
             ASSERT_TRUE(scene.WaitForAd());
             scene.harness.StepSeconds(2.5);
             ASSERT_TRUE(scene.TapClose());
             // The expected 3.0 seconds count from the close. Counted from the showing they would
             // be at least 2.5 + 3.0 = 5.5, past the cooldown of 5, and the ad would not be
             // refused.
             scene.harness.StepSeconds(3.0);
         },
         kCooldown, 3.0},
    };
    for (const GateCase& gate : cases) {
        SCOPED_TRACE(gate.name);
        AdScene scene;
        gate.arrange(scene);
        // Taken after the arrangement, as the row that closes an ad has already shown one.
        const int shown = scene.Ads().InterstitialsShown();
        LogCapture log;
        scene.Ads().ShowInterstitial();
        if (gate.warning.empty()) {
            // The streamed front() is evaluated only if the expectation fails, so it is not called
            // on an empty list.
            EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
            EXPECT_TRUE(scene.WaitForAd());
            scene.harness.StepFrames(1);
            EXPECT_EQ(scene.Ads().InterstitialsShown(), shown + 1);
            continue;
        }
        ASSERT_EQ(log.Warnings().size(), 1u);
        const std::string& line = log.Warnings().front();
        if (gate.elapsed < 0.0) {
            EXPECT_EQ(line, gate.warning);
        } else {
            ASSERT_TRUE(line.starts_with(gate.warning)) << line;
            // What follows the prefix looks like "2.0 < cooldown: 5": the part before the first
            // space is the number, compared with a tolerance because time moves in whole frames,
            // and the rest must match exactly.
            const std::string rest = line.substr(gate.warning.size());
            const std::size_t end = rest.find(' ');
            EXPECT_NEAR(std::stod(rest.substr(0, end)), gate.elapsed, 0.05) << line;
            EXPECT_EQ(rest.substr(end), " < cooldown: 5");
        }
        // Waits past the show delay, so an ad that was scheduled despite the warning would have
        // come up and been counted.
        scene.harness.StepSeconds(AdManager::kShowDelay + 0.5);
        EXPECT_EQ(scene.Ads().InterstitialsShown(), shown);
    }
}

// No ads bought: neither interstitials nor the banner ever show, but a rewarded ad, which the
// player asks for, still plays and pays.
TEST(InterstitialGate, FreeAdsKeepsAwayInterstitialsAndTheBannerButNotRewardedAds) {
    AdScene scene;
    // Set before the scene is stepped, so the purchase already holds while the first ads load.
    scene.data.cloudData.FreeAds = true;
    scene.PassStartCooldown();
    const std::string& banner = scene.data.adSetting.AdUnits(PhonePlatform::Android).banner;
    scene.Ads().ShowBannerAd();
    EXPECT_FALSE(scene.Mediation().Banner().IsOnScreen(banner));

    scene.Game().ResetGame();
    EXPECT_FALSE(scene.WaitForAd());
    EXPECT_EQ(scene.Ads().InterstitialsShown(), 0);

    int granted = 0;
    scene.Ads().ShowRewardedAd([&granted] { ++granted; });
    ASSERT_TRUE(scene.WaitForAd());
    // Just past the ad's full length, so the reward is granted before the close; an ad closed
    // early pays nothing.
    scene.harness.StepSeconds(sdk::FullScreenAdView::kRewardedLength + 0.1);
    EXPECT_TRUE(scene.TapClose());
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(scene.Mediation().Banner().IsOnScreen(banner));
}

}  // namespace
}  // namespace orchard::testing
