#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/events/Event.h"
#include "sdk/mediation/AdFill.h"
#include "sdk/mediation/AdInfo.h"
#include "sdk/mediation/AdTexts.h"
#include "sdk/mediation/BannerAds.h"
#include "sdk/mediation/FullScreenAds.h"

namespace engine {
class Task;
}

namespace sdk {

class BannerView;
class FullScreenAdView;

/// The ad mediation SDK: the account (key, start), the interstitial, rewarded and banner units,
/// and the device facts ads need. The desktop has no ad network: this stand-in fills every unit
/// from its own house network, whose ad advertises the game itself, drawn over everything (a
/// full-screen ad with a countdown and a close button, a banner strip at the edge of the safe
/// area). Loads take `kLoadSeconds` of real time and fill, or not, as `AdFill` says; a shown
/// full-screen ad sends the app to the background until it closes, as a phone's ad does.
/// Everything answers on the main thread, a frame or more after the call.
class MediationSdk : public engine::Component {
public:
    /// The SDK's name as analytics records it ("ad_platform").
    static constexpr const char* kPlatformName = "LocalMediation";
    /// The network that serves the stand-in's own ads, and the bidder's when its bid came first.
    static constexpr const char* kHouseNetwork = "HouseAds";
    static constexpr const char* kBidderNetwork = "LocalBidder";
    /// Keys of the local extra parameters under which an app hands a unit the bidder's answer.
    static constexpr const char* kBidResponseParameter = "local_bidder_response";
    static constexpr const char* kBidErrorParameter = "local_bidder_error";
    static constexpr double kInitSeconds = 0.3;
    static constexpr double kLoadSeconds = 0.5;
    /// The ads cover every popup and stay under an open drop-down list (30000).
    static constexpr int kFullScreenSortingOrder = 20000;
    static constexpr int kBannerSortingOrder = 19000;

    MediationSdk(AdFill fill, AdTexts texts);

    /// The account's key; the SDK does not start without one.
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    /// Lines about every load and show in the log (never a key or an id).
    void SetVerboseLogging(bool verbose) { verbose_ = verbose; }
    /// Starts the SDK; OnSdkInitialized follows after `kInitSeconds`. Without a key it logs one
    /// error line and never starts.
    void InitializeSdk();
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] engine::Event<const SdkConfiguration&>& OnSdkInitialized() { return onInitialized_; }
    /// Whether the device counts as a tablet (banners are 728 x 90 there, else 320 x 50): a
    /// screen whose shorter side is at least 0.7 of its longer.
    [[nodiscard]] static bool IsTablet();
    /// Screen pixels of height a banner takes on this device, as an adaptive-banner query gives
    /// them, so that an app can lay out around it before any banner has loaded.
    [[nodiscard]] static float BannerHeight();
    /// Writes what the SDK knows of its units to the log.
    void ShowMediationDebugger() const;

    [[nodiscard]] FullScreenAds& Interstitial() { return interstitial_; }
    [[nodiscard]] FullScreenAds& Rewarded() { return rewarded_; }
    [[nodiscard]] BannerAds& Banner() { return banner_; }

    /// How the house network answers loads from now on.
    [[nodiscard]] AdFill Fill() const { return fill_; }
    void SetFill(AdFill fill) { fill_ = fill; }

    // For the units and their views.
    [[nodiscard]] const AdTexts& Texts() const { return texts_; }
    /// Runs `action` after `seconds` of real time, or on the next frame when 0.
    void After(double seconds, std::function<void()> action);
    /// A served ad of `format` on the unit, with what its impression earns.
    [[nodiscard]] AdInfo ServeAd(AdFormat format, const std::string& unitId, bool bidderWon);
    /// A load that found no fill.
    [[nodiscard]] static ErrorInfo NoFill(AdFormat format);
    /// A load asked for before the SDK started.
    [[nodiscard]] static ErrorInfo NotInitialized();
    /// An information line when verbose logging is on.
    void Trace(const std::string& line) const;
    [[nodiscard]] FullScreenAdView& FullScreenView();
    [[nodiscard]] BannerView& BannerStrip();
    /// Sends the app to the background (an ad covers it) or brings it back.
    static void SetAppCovered(bool covered);

private:
    engine::Task Co_After(double seconds, std::function<void()> action);

    AdFill fill_;
    AdTexts texts_;
    std::string sdkKey_;
    bool verbose_ = false;
    bool initializing_ = false;
    bool initialized_ = false;
    engine::Random revenueDice_;
    int creatives_ = 0;
    FullScreenAds interstitial_{*this, AdFormat::Interstitial};
    FullScreenAds rewarded_{*this, AdFormat::Rewarded};
    BannerAds banner_{*this};
    FullScreenAdView* fullScreenView_ = nullptr;
    BannerView* bannerView_ = nullptr;
    engine::Event<const SdkConfiguration&> onInitialized_;
};

}  // namespace sdk
