#pragma once

#include <functional>

#include "engine/events/Event.h"
#include "engine/scene/Singleton.h"

namespace orchard {

/// Shows interstitial, rewarded and banner ads and reports their revenue.
///
/// Every rewarded request gets an id, and the closed and failed events carry the id of the
/// request they concern, so each caller answers only its own ad: a coin claim's failure is not
/// the last chance's, and a reward is granted to the request that asked for it.
class AdManager : public engine::Singleton<AdManager> {
public:
    /// Runs the interstitial gate and shows an interstitial when it passes.
    void ShowInterstitial();
    /// Shows a rewarded ad; `revenuePaidCallback` (may be empty) runs one frame after the reward
    /// is granted, never when the ad fails or closes early. Returns the request's id.
    int ShowRewardedAd(std::function<void()> revenuePaidCallback = {});
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void RequestBanner();

    [[nodiscard]] bool IsRewardedLoaded() const { return isRewardedLoaded_; }
    [[nodiscard]] bool IsRewardedAdPlaying() const { return isRewardedAdPlaying_; }
    /// Raised with the request's id when a rewarded ad closes, granted or not.
    [[nodiscard]] engine::Event<int>& OnRewardedClosed() { return onRewardedClosed_; }
    /// Raised with the request's id when a rewarded ad cannot be shown.
    [[nodiscard]] engine::Event<int>& OnRewardedFailed() { return onRewardedFailed_; }

private:
    bool isRewardedLoaded_ = false;
    bool isRewardedAdPlaying_ = false;
    int uniqueRewardId_ = 0;
    engine::Event<int> onRewardedClosed_;
    engine::Event<int> onRewardedFailed_;
};

}  // namespace orchard
