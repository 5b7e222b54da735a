/*
 * Starts the SDK, makes up the ads and errors that the ad units report, and owns the delays and
 * views they share. InitializeSdk must finish before full-screen loads can succeed; after that the
 * units time their loads with After, and ServeAd or NoFill supplies the result according to the
 * AdFill chosen at construction. The two views are built on first use under this object's
 * transform and kept. Revenue figures and creative numbers come from one dice and one counter
 * shared by every format, so they depend on the order in which ads are served.
 */
#include "sdk/mediation/MediationSdk.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/tasks/Task.h"
#include "sdk/mediation/BannerView.h"
#include "sdk/mediation/FullScreenAdView.h"

namespace sdk {

namespace {

/// The same made-up revenue figures on every run.
constexpr std::uint64_t kRevenueSeed = 0x5EEDAD5ULL;
/// Screens at least this square count as tablets: phones are 9 : 16 (0.56) and narrower, most
/// tablets 3 : 4 (0.75); the 10 : 16 tablets between are taken for phones and get the smaller banner.
constexpr float kTabletAspect = 0.7f;

/// What a thousand impressions of a format earn on the house network, in US dollars.
struct PriceRange {
    float low;
    float high;
};

PriceRange PricePerThousand(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return {6.0f, 14.0f};
        case AdFormat::Rewarded: return {12.0f, 24.0f};
        case AdFormat::Banner: return {0.3f, 1.2f};
    }
    // Reached only by a value outside the three formats; it prices the ad at nothing.
    return {0.0f, 0.0f};
}

/// The device's country, from its culture ("en-US" gives "US").
std::string CountryCode() {
    // The text after the last separator is taken, so "zh-Hans-CN" gives "CN" and "pt_BR" gives
    // "BR", while a bare "en" has no country and gives an empty string.
    const std::string& culture = engine::GetApplication().DeviceCulture();
    const std::size_t dash = culture.find_last_of("-_");
    return dash == std::string::npos ? std::string() : culture.substr(dash + 1);
}

NetworkResponse Response(const char* network, const char* state, long long latency, std::string error = {}) {
    return {network, state, latency, "{}", std::move(error)};
}

}  // namespace

MediationSdk::MediationSdk(AdFill fill, AdTexts texts) : fill_(fill), texts_(std::move(texts)), revenueDice_(kRevenueSeed) {}

void MediationSdk::InitializeSdk() {
    // Covers both a finished start and one still waiting, so repeated calls raise the initialized
    // event once. A call without a key sets neither flag and can be repeated once a key is set.
    if (initialized_ || initializing_) return;
    if (sdkKey_.empty()) {
        engine::Log::Error("Mediation: no SDK key is set, so the SDK does not start and no ad loads");
        return;
    }
    initializing_ = true;
    After(kInitSeconds, [this] {
        initializing_ = false;
        // The flag is set before the event, so a listener may load ads straight from its handler.
        initialized_ = true;
        Trace("Mediation: initialized");
        onInitialized_.Invoke({true, CountryCode()});
    });
}

bool MediationSdk::IsTablet() {
    const engine::Screen& screen = engine::GetScreen();
    const int longer = std::max(screen.Width(), screen.Height());
    // Shorter over longer, so rotation does not matter: 1536 by 2048 gives 0.75 and is a tablet,
    // 800 by 1280 gives 0.625 and is a phone. A screen without size counts as a phone.
    return longer > 0 && static_cast<float>(std::min(screen.Width(), screen.Height())) / static_cast<float>(longer) >= kTabletAspect;
}

float MediationSdk::BannerHeight() {
    const engine::Screen& screen = engine::GetScreen();
    // In screen pixels, from the same calculation that sizes the strip, so space an app reserves
    // matches the banner: 150 on a 1080 by 1920 phone.
    return BannerView::PixelSize({static_cast<float>(screen.Width()), static_cast<float>(screen.Height())}, IsTablet()).y;
}

void MediationSdk::ShowMediationDebugger() const {
    engine::Log::Info("Mediation debugger: initialized {0}, house network {1}, tablet {2}", initialized_,
                      fill_ == AdFill::Fill ? "fills" : fill_ == AdFill::NoFill ? "has no fill" : "fails every show", IsTablet());
}

void MediationSdk::After(double seconds, std::function<void()> action) { StartTask(Co_After(seconds, std::move(action))); }

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first wait.
engine::Task MediationSdk::Co_After(double seconds, std::function<void()> action) {
    // No delay still acts on the next frame, as a wait of zero seconds does.
    co_await engine::WaitUnscaledSeconds(seconds);
    action();
}

// Each call draws once from the dice, whether or not a bidder won. The price is per thousand
// impressions and the revenue is for one: a draw of 8.4 with a won bid becomes 10.5, which rounds
// to 105000 and divides to 0.0105 dollars.
AdInfo MediationSdk::ServeAd(AdFormat format, const std::string& unitId, bool bidderWon) {
    const PriceRange price = PricePerThousand(format);
    // A won bid beat the house price, and the bidder says exactly what it pays.
    const float perThousand = revenueDice_.Range(price.low, price.high) * (bidderWon ? 1.25f : 1.0f);
    const auto latency = static_cast<long long>(kLoadSeconds * 1000.0);
    AdInfo info;
    info.adUnitIdentifier = unitId;
    info.adFormat = NameOf(format);
    info.networkName = bidderWon ? kBidderNetwork : kHouseNetwork;
    info.networkPlacement = std::string(bidderWon ? "bidder_" : "house_") + NameOf(format);
    info.creativeIdentifier = "orchard_drop_" + std::to_string(++creatives_);
    // Networks report revenue to a tenth of a micro-dollar.
    info.revenue = std::round(static_cast<double>(perThousand) * 1e4) / 1e7;
    info.revenuePrecision = bidderWon ? "exact" : "estimated";
    info.waterfallInfo = {"Default Waterfall", "Control", latency, {}};
    if (bidderWon) {
        // The waterfall stops at the first network that fills, so after a won bid the house
        // network is listed as not attempted, with no latency.
        info.waterfallInfo.networkResponses = {Response(kBidderNetwork, "AdLoaded", latency), Response(kHouseNetwork, "AdLoadNotAttempted", 0)};
    } else {
        info.waterfallInfo.networkResponses = {Response(kHouseNetwork, "AdLoaded", latency)};
    }
    return info;
}

ErrorInfo MediationSdk::NoFill(AdFormat format) {
    const auto latency = static_cast<long long>(kLoadSeconds * 1000.0);
    return {AdErrorCode::NoFill, std::string("No Fill for ") + NameOf(format),
            {"Default Waterfall", "Control", latency, {Response(kHouseNetwork, "FailedToLoad", latency, "No Fill")}}};
}

ErrorInfo MediationSdk::NotInitialized() { return {AdErrorCode::NotInitialized, "the SDK has not finished starting", {}}; }

void MediationSdk::Trace(const std::string& line) const {
    // The line goes in as an argument, not as the format, so braces in a unit id or message are
    // not read as placeholders.
    if (verbose_) engine::Log::Info("{0}", line);
}

FullScreenAdView& MediationSdk::FullScreenView() {
    // The view keeps a reference to texts_, not a copy, so texts_ has to stay in place for as long
    // as the view lives.
    if (fullScreenView_ == nullptr) fullScreenView_ = &FullScreenAdView::Build(GetTransform(), texts_);
    return *fullScreenView_;
}

BannerView& MediationSdk::BannerStrip() {
    if (bannerView_ == nullptr) bannerView_ = &BannerView::Build(GetTransform(), banner_);
    return *bannerView_;
}

void MediationSdk::SetAppCovered(bool covered) {
    // Does nothing when no engine is current. FullScreenAds pairs the calls: true once the view
    // has opened, false when it reports its close.
    if (engine::Engine* engine = engine::Engine::Current()) engine->SetInBackground(covered);
}

}  // namespace sdk
