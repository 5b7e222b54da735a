#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Singleton.h"

namespace orchard {

/// Shows interstitial, rewarded and banner ads and reports their revenue. This build has no ad
/// network: no ad is ever loaded, so every request is declined.
class AdManager : public engine::Singleton<AdManager> {
public:
    /// Shows an interstitial if one is loaded and the rules allow it; otherwise declines.
    void ShowInterstitial();
    void HideBanner();
    /// Raised when a rewarded ad was watched to its end and closed.
    [[nodiscard]] engine::Event<>& OnRewardedAdClosed() { return onRewardedAdClosed_; }
    /// Raised when a rewarded ad could not be shown.
    [[nodiscard]] engine::Event<>& OnRewardedAdFailed() { return onRewardedAdFailed_; }

private:
    engine::Event<> onRewardedAdClosed_;
    engine::Event<> onRewardedAdFailed_;
};

}  // namespace orchard
