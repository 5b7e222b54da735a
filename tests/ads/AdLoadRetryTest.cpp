#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "tests/ads/AdScene.h"

namespace orchard::testing {
namespace {

/// The real times at which the rewarded unit's loads failed.
class FailedLoads {
public:
    explicit FailedLoads(AdScene& scene) : scene_(scene) { scene.Mediation().Rewarded().OnAdLoadFailed().AddListener<&FailedLoads::Failed>(this); }
    ~FailedLoads() { scene_.Mediation().Rewarded().OnAdLoadFailed().RemoveListener<&FailedLoads::Failed>(this); }
    FailedLoads(const FailedLoads&) = delete;
    FailedLoads& operator=(const FailedLoads&) = delete;

    std::vector<double> times;

private:
    void Failed(const std::string&, const sdk::ErrorInfo&) { times.push_back(scene_.harness.Time().RealtimeSinceStartup()); }

    AdScene& scene_;
};

// Offline, with a popup pausing the game: the loads go on in real time, each retry waiting twice
// as long as the one before up to a minute, then stop, until the game asks for an ad again.
TEST(AdLoadRetry, FailedLoadsRetryWhilePausedBackingOffToAMinuteThenWaitToBeAsked) {
    AdScene scene;
    scene.Mediation().SetFill(sdk::AdFill::NoFill);
    FailedLoads failures(scene);
    scene.harness.StepFrames(1);
    scene.Popups().OpenPopup(PopupKind::PopupSettings);
    ASSERT_EQ(scene.harness.Time().TimeScale(), 0.0f);

    scene.harness.StepSeconds(220.0);
    const std::vector<double> waits{3.0, 6.0, 12.0, 24.0, 48.0, 60.0};
    ASSERT_EQ(failures.times.size(), waits.size() + 1);
    for (std::size_t i = 0; i < waits.size(); ++i) {
        EXPECT_NEAR(failures.times[i + 1] - failures.times[i], waits[i] + sdk::MediationSdk::kLoadSeconds, 1.5 / 60.0) << "retry " << i + 1;
    }

    scene.Ads().ShowRewardedAd();
    scene.harness.StepSeconds(sdk::MediationSdk::kLoadSeconds + 0.1);
    EXPECT_EQ(failures.times.size(), waits.size() + 2) << "the game asking for an ad loads one at once";
}

}  // namespace
}  // namespace orchard::testing
