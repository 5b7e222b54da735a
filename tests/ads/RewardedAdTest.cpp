#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/time/Time.h"
#include "sdk/mediation/FullScreenAdView.h"
#include "tests/ads/AdScene.h"
#include "tests/common/LogCapture.h"

namespace orchard::testing {
namespace {

/// What the callers of rewarded ads hear: the ids of the closed and failed events, and the
/// frames on which the SDK granted a reward.
class RewardedListener {
public:
    explicit RewardedListener(AdScene& scene) : scene_(scene) {
        scene.Ads().OnRewardedClosed().AddListener<&RewardedListener::Closed>(this);
        scene.Ads().OnRewardedFailed().AddListener<&RewardedListener::Failed>(this);
        scene.Mediation().Rewarded().OnAdReceivedReward().AddListener<&RewardedListener::Granted>(this);
    }
    ~RewardedListener() {
        scene_.Ads().OnRewardedClosed().RemoveListener<&RewardedListener::Closed>(this);
        scene_.Ads().OnRewardedFailed().RemoveListener<&RewardedListener::Failed>(this);
        scene_.Mediation().Rewarded().OnAdReceivedReward().RemoveListener<&RewardedListener::Granted>(this);
    }
    RewardedListener(const RewardedListener&) = delete;
    RewardedListener& operator=(const RewardedListener&) = delete;

    std::vector<int> closed;
    std::vector<int> failed;
    std::vector<std::int64_t> grantFrames;

private:
    void Closed(int id) { closed.push_back(id); }
    void Failed(int id) { failed.push_back(id); }
    void Granted(const std::string&, const sdk::Reward&, const sdk::AdInfo&) { grantFrames.push_back(scene_.harness.Time().FrameCount()); }

    AdScene& scene_;
};

/// A callback that counts its runs and remembers the frame of the last.
struct Payout {
    int runs = 0;
    std::int64_t frame = -1;

    std::function<void()> Callback(AdScene& scene) {
        return [this, &scene] {
            ++runs;
            frame = scene.harness.Time().FrameCount();
        };
    }
};

TEST(RewardedAd, WatchedToItsEndPaysItsOwnRequestOnceAFrameAfterTheGrant) {
    AdScene scene;
    scene.PassStartCooldown();
    RewardedListener heard(scene);
    Payout payout;
    const int id = scene.Ads().ShowRewardedAd(payout.Callback(scene));
    EXPECT_TRUE(scene.Ads().IsRewardedAdPlaying());
    ASSERT_TRUE(scene.WaitForAd());
    EXPECT_TRUE(engine::GetApplication().IsInBackground()) << "a full-screen ad covers the app as another app would";

    scene.harness.StepSeconds(sdk::FullScreenAdView::kRewardedLength + 0.1);
    ASSERT_EQ(heard.grantFrames.size(), 1u);
    EXPECT_EQ(payout.runs, 1);
    EXPECT_EQ(payout.frame, heard.grantFrames.front() + 1);
    EXPECT_TRUE(heard.closed.empty()) << "the ad stays until the player closes it";

    ASSERT_TRUE(scene.TapClose());
    scene.harness.StepFrames(1);
    EXPECT_EQ(heard.closed, std::vector<int>{id});
    EXPECT_TRUE(heard.failed.empty());
    EXPECT_EQ(payout.runs, 1);
    EXPECT_FALSE(scene.Ads().IsRewardedAdPlaying());
    EXPECT_FALSE(scene.IsAdOnScreen());
    EXPECT_FALSE(engine::GetApplication().IsInBackground());
    EXPECT_EQ(scene.Ads().RewardedShown(), 1);
}

// An ad closed before its end is over for good: its request never pays, not even when a later
// ad grants its reward, which pays the request that showed it.
TEST(RewardedAd, ClosedEarlyItForfeitsAndALaterGrantPaysOnlyItsOwnRequest) {
    AdScene scene;
    scene.PassStartCooldown();
    RewardedListener heard(scene);
    Payout skipped;
    Payout watched;
    const int first = scene.Ads().ShowRewardedAd(skipped.Callback(scene));
    ASSERT_TRUE(scene.WaitForAd());
    scene.harness.StepSeconds(2.0);
    ASSERT_TRUE(scene.TapClose());
    scene.harness.StepFrames(1);
    EXPECT_EQ(heard.closed, std::vector<int>{first});
    EXPECT_TRUE(heard.grantFrames.empty());

    scene.harness.StepSeconds(1.0);
    const int second = scene.Ads().ShowRewardedAd(watched.Callback(scene));
    EXPECT_GT(second, first);
    ASSERT_TRUE(scene.WaitForAd());
    scene.harness.StepSeconds(sdk::FullScreenAdView::kRewardedLength + 0.1);
    ASSERT_TRUE(scene.TapClose());
    scene.harness.StepFrames(1);
    EXPECT_EQ(heard.closed, (std::vector<int>{first, second}));
    EXPECT_EQ(skipped.runs, 0);
    EXPECT_EQ(watched.runs, 1);
}

// A request that reaches no ad fails with its own id, pays nothing, and frees the way: neither
// the next rewarded request nor an interstitial waits for it.
TEST(RewardedAd, ARequestWithoutAnAdFailsWithItsIdAndIsDropped) {
    struct Case {
        sdk::AdFill fill;
        const char* warning;
    };
    for (const Case failure : {Case{sdk::AdFill::NoFill, "Reward Failed: IsRewardedAdReady False"}, Case{sdk::AdFill::Fail, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(failure.fill));
        AdScene scene;
        scene.Mediation().SetFill(failure.fill);
        scene.PassStartCooldown();
        RewardedListener heard(scene);
        Payout lost;
        LogCapture log;
        const int id = scene.Ads().ShowRewardedAd(lost.Callback(scene));
        scene.harness.StepSeconds(AdManager::kShowDelay + 0.2);
        EXPECT_EQ(heard.failed, std::vector<int>{id});
        EXPECT_TRUE(heard.closed.empty());
        EXPECT_FALSE(scene.Ads().IsRewardedAdPlaying());
        EXPECT_FALSE(scene.IsAdOnScreen());
        if (failure.warning) {
            EXPECT_EQ(log.Warnings(), std::vector<std::string>{failure.warning});
        }

        // The network fills again, and the next request is served and paid; the failed one never.
        scene.Mediation().SetFill(sdk::AdFill::Fill);
        scene.harness.StepSeconds(1.0);
        Payout next;
        scene.Ads().ShowRewardedAd(next.Callback(scene));
        ASSERT_TRUE(scene.WaitForAd());
        scene.harness.StepSeconds(sdk::FullScreenAdView::kRewardedLength + 0.1);
        ASSERT_TRUE(scene.TapClose());
        EXPECT_EQ(next.runs, 1);
        EXPECT_EQ(lost.runs, 0);
    }
}

// A second request while one is under way gets its own id and fails, a frame after the call so
// its caller knows the id by then; the first goes on undisturbed.
TEST(RewardedAd, ASecondRequestWhileOneIsUnderWayFailsAloneAFrameLater) {
    AdScene scene;
    scene.PassStartCooldown();
    RewardedListener heard(scene);
    Payout first;
    Payout second;
    const int firstId = scene.Ads().ShowRewardedAd(first.Callback(scene));
    const int secondId = scene.Ads().ShowRewardedAd(second.Callback(scene));
    EXPECT_NE(firstId, secondId);
    EXPECT_TRUE(heard.failed.empty());
    scene.harness.StepFrames(1);
    EXPECT_EQ(heard.failed, std::vector<int>{secondId});

    ASSERT_TRUE(scene.WaitForAd());
    scene.harness.StepSeconds(sdk::FullScreenAdView::kRewardedLength + 0.1);
    ASSERT_TRUE(scene.TapClose());
    scene.harness.StepFrames(1);
    EXPECT_EQ(heard.closed, std::vector<int>{firstId});
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(second.runs, 0);
}

}  // namespace
}  // namespace orchard::testing
