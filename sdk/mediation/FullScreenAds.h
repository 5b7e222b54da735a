#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/events/Event.h"
#include "sdk/mediation/AdInfo.h"
#include "sdk/mediation/LocalExtraParameters.h"

namespace sdk {

class MediationSdk;

/// The interstitial or the rewarded units of the mediation SDK, by unit id: load, ask whether one
/// is ready, show it over the app, and hear how each step went. Every answer comes on the main
/// thread a frame or more after the call. A shown ad is used up: the next needs a new load.
class FullScreenAds {
public:
    FullScreenAds(MediationSdk& sdk, AdFormat format) : sdk_(sdk), format_(format) {}
    FullScreenAds(const FullScreenAds&) = delete;
    FullScreenAds& operator=(const FullScreenAds&) = delete;

    /// Loads an ad into the unit; OnAdLoaded or OnAdLoadFailed follows. A load while one is
    /// under way is the same load.
    void Load(const std::string& unitId);
    [[nodiscard]] bool IsReady(const std::string& unitId) const;
    /// Shows the unit's ad over the app, which goes to the background until it closes;
    /// OnAdDisplayed or OnAdDisplayFailed follows.
    void Show(const std::string& unitId, const std::string& placement = {});
    /// A value for the unit's next load, such as a bidder's answer; the SDK keeps it as given.
    void SetLocalExtraParameter(const std::string& unitId, const std::string& key, std::any value);
    [[nodiscard]] AdFormat Format() const { return format_; }

    [[nodiscard]] engine::Event<const std::string&, const AdInfo&>& OnAdLoaded() { return onLoaded_; }
    [[nodiscard]] engine::Event<const std::string&, const ErrorInfo&>& OnAdLoadFailed() { return onLoadFailed_; }
    [[nodiscard]] engine::Event<const std::string&, const AdInfo&>& OnAdDisplayed() { return onDisplayed_; }
    [[nodiscard]] engine::Event<const std::string&, const ErrorInfo&, const AdInfo&>& OnAdDisplayFailed() { return onDisplayFailed_; }
    [[nodiscard]] engine::Event<const std::string&, const AdInfo&>& OnAdClicked() { return onClicked_; }
    [[nodiscard]] engine::Event<const std::string&, const AdInfo&>& OnAdHidden() { return onHidden_; }
    [[nodiscard]] engine::Event<const std::string&, const AdInfo&>& OnAdRevenuePaid() { return onRevenuePaid_; }
    /// Rewarded units only: the ad was watched to its end.
    [[nodiscard]] engine::Event<const std::string&, const Reward&, const AdInfo&>& OnAdReceivedReward() { return onReceivedReward_; }

    // What the ad on the screen reports.
    void ViewClicked(const std::string& unitId, const AdInfo& info);
    void ViewWatchedToEnd(const std::string& unitId, const AdInfo& info);
    void ViewClosed(const std::string& unitId, const AdInfo& info);

private:
    struct Unit {
        bool loading = false;
        bool ready = false;
        AdInfo ad;
        LocalExtraParameters extras;
    };

    void FinishLoad(const std::string& unitId);
    void FailDisplay(const std::string& unitId, AdErrorCode code, const std::string& message, const AdInfo& info);

    MediationSdk& sdk_;
    AdFormat format_;
    std::map<std::string, Unit> units_;
    engine::Event<const std::string&, const AdInfo&> onLoaded_;
    engine::Event<const std::string&, const ErrorInfo&> onLoadFailed_;
    engine::Event<const std::string&, const AdInfo&> onDisplayed_;
    engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> onDisplayFailed_;
    engine::Event<const std::string&, const AdInfo&> onClicked_;
    engine::Event<const std::string&, const AdInfo&> onHidden_;
    engine::Event<const std::string&, const AdInfo&> onRevenuePaid_;
    engine::Event<const std::string&, const Reward&, const AdInfo&> onReceivedReward_;
};

}  // namespace sdk
