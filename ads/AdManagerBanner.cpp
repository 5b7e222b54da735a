/*
 * Makes, shows and removes the banner, and reports the revenue of paid impressions for all three
 * kinds of ad. RequestBanner leads to CreateBannerAd, directly or after a bid, and the loaded
 * event then calls ShowBannerAd. Two flags carry the state: hasBanner_ says there is a banner to
 * show, isBannerOn_ that it is up. Revenue goes to attribution at once and to analytics a frame
 * later.
 */
#include "ads/AdManager.h"

#include "engine/core/Color.h"
#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/bidder/Bidder.h"
#include "sdk/events/EventAnalytics.h"
#include "sdk/mediation/MediationSdk.h"

namespace orchard {

namespace {

constexpr const char* kCurrency = "USD";

}  // namespace

void AdManager::RequestBanner() {
    // The SDK's start makes the first banner; until then there is nothing to make one with.
    if (mediation_ == nullptr || !mediation_->IsInitialized()) return;
    if (!bidderInit_) {
        CreateBannerAd();
        return;
    }
    const bool tablet = sdk::MediationSdk::IsTablet();
    LoadAfterBid(
        sdk::BidFormat::Banner, tablet ? kTabletBannerWidth : kPhoneBannerWidth, tablet ? kTabletBannerHeight : kPhoneBannerHeight, bidderUnits_.banner,
        [this](const char* key, std::any answer) { mediation_->Banner().SetLocalExtraParameter(units_.banner, key, std::move(answer)); },
        [this] { CreateBannerAd(); });
}

// The flag is set before Create, so a loaded event raised inside that call already passes the
// check in ShowBannerAd.
void AdManager::CreateBannerAd() {
    hasBanner_ = true;
    mediation_->Banner().Create(units_.banner, sdk::BannerPosition::BottomCenter);
    mediation_->Banner().SetBackgroundColor(units_.banner, engine::Color::White());
}

void AdManager::OnBannerLoaded(const std::string&, const sdk::AdInfo&) { ShowBannerAd(); }

float AdManager::BannerBand() { return sdk::MediationSdk::BannerHeight(); }

// A FreeAds account is turned away here, not at the request: its banner is still made, but not
// shown.
void AdManager::ShowBannerAd() {
    if (FreeAds() || mediation_ == nullptr || !mediation_->IsInitialized() || !hasBanner_ || isBannerOn_) return;
    isBannerOn_ = true;
    mediation_->Banner().Show(units_.banner);
}

// hasBanner_ stays set, so ShowBannerAd can bring the same banner back; after DestroyBannerAd it
// takes a new RequestBanner.
void AdManager::HideBannerAd() {
    isBannerOn_ = false;
    if (mediation_ != nullptr) mediation_->Banner().Hide(units_.banner);
}

void AdManager::DestroyBannerAd() {
    isBannerOn_ = false;
    hasBanner_ = false;
    if (mediation_ != nullptr) mediation_->Banner().Destroy(units_.banner);
}

void AdManager::OnRevenuePaid(const std::string&, const sdk::AdInfo& info) { SendAdRevenueData(info); }

void AdManager::SendAdRevenueData(const sdk::AdInfo& info) {
    attribution_->TrackAdRevenue({sdk::Attribution::kSourceLocalMediation, info.revenue, kCurrency, info.networkName, info.adUnitIdentifier, info.placement});
    // The unit's id is an account secret: the line names the unit by its format.
    engine::Log::Info("Revenue: {0}, NetworkName: {1}, AdFormat: {2}, Placement: {3}", info.revenue, info.networkName, info.adFormat, info.placement);
    StartTask(Co_SendAdRevenueData(info));
}

// info is a copy because the task resumes after the SDK's event, and the reference it lent, are
// over.
engine::Task AdManager::Co_SendAdRevenueData(sdk::AdInfo info) {
    co_await engine::NextFrame();
    const sdk::EventParameter parameters[] = {
        {"ad_platform", sdk::MediationSdk::kPlatformName}, {"ad_source", info.networkName}, {"ad_unit_name", info.adUnitIdentifier},
        {"ad_format", info.adFormat},                     {"value", info.revenue},          {"currency", kCurrency},
    };
    events_->LogEvent("ad_impression", parameters);
}

}  // namespace orchard
