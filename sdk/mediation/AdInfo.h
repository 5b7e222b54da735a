#pragma once

#include <string>
#include <vector>

namespace sdk {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// The format's name in ad information and revenue records: "INTER", "REWARDED" or "BANNER".
[[nodiscard]] const char* NameOf(AdFormat format);

/// One network's part in a load: who was asked, how it went and how long it took.
struct NetworkResponse {
    std::string mediatedNetwork;
    /// "AdLoaded", "FailedToLoad" or "AdLoadNotAttempted".
    std::string adLoadState;
    long long latencyMillis = 0;
    /// What the network was asked with, as text; the stand-in's own networks need none ("{}").
    std::string credentials;
    /// Empty when the network answered.
    std::string error;
};

/// The networks a load went through, in the order they were asked.
struct WaterfallInfo {
    std::string name;
    std::string testName;
    long long latencyMillis = 0;
    std::vector<NetworkResponse> networkResponses;
};

/// What the SDK says about an ad: the unit and network that served it and what it earned.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    /// What the app named the place it showed the ad in; empty when it named none.
    std::string placement;
    std::string creativeIdentifier;
    /// What the impression earned, in US dollars.
    double revenue = 0.0;
    /// How the revenue is known: "exact", "estimated", "publisher_defined" or "undefined".
    std::string revenuePrecision;
    WaterfallInfo waterfallInfo;
};

/// Why a load or a show did not happen.
enum class AdErrorCode {
    NoFill = 204,
    NotInitialized = -5,
    AdNotReady = -24,
    FullScreenAdAlreadyShowing = -23,
    DisplayFailed = -4205
};

struct ErrorInfo {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
    WaterfallInfo waterfallInfo;
};

/// What a rewarded ad grants once watched to its end.
struct Reward {
    std::string label;
    int amount = 0;
};

/// What the SDK learned as it started.
struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

}  // namespace sdk
