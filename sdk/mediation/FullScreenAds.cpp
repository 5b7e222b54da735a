/*
 * Takes the units of one format through loading, ready, shown and hidden. Load starts a wait and
 * FinishLoad settles it by the SDK's fill setting; Show spends a ready ad by opening the SDK's
 * full-screen view, which reports back through ViewClicked, ViewWatchedToEnd and ViewClosed.
 * Display results and the hidden event are put off through After, whereas clicks and rewards are
 * raised directly within the view's call.
 */
#include "sdk/mediation/FullScreenAds.h"

#include "sdk/mediation/FullScreenAdView.h"
#include "sdk/mediation/MediationSdk.h"

namespace sdk {

void FullScreenAds::Load(const std::string& unitId) {
    Unit& unit = units_[unitId];
    if (unit.loading) return;
    if (!sdk_.IsInitialized()) {
        // This path leaves loading false and the extras untouched, so a Load made after the SDK
        // has started goes ahead with the bidder's answer still in place.
        sdk_.After(0.0, [this, unitId] {
            onLoadFailed_.Invoke(unitId, MediationSdk::NotInitialized());
        });
        return;
    }
    unit.loading = true;
    sdk_.After(MediationSdk::kLoadSeconds, [this, unitId] { FinishLoad(unitId); });
}

void FullScreenAds::FinishLoad(const std::string& unitId) {
    Unit& unit = units_[unitId];
    unit.loading = false;
    // Taken before the fill is looked at, so a load that ends in no fill uses up the bidder's
    // answer as well.
    const bool bidderWon = unit.extras.TakeBidderAnswer(MediationSdk::kBidResponseParameter, MediationSdk::kBidErrorParameter);
    if (sdk_.Fill() == AdFill::NoFill) {
        // Load does not ask whether an ad is ready, so a reload that gets no fill also drops the
        // ad the unit already held.
        unit.ready = false;
        sdk_.Trace(std::string("Mediation: no fill for ") + NameOf(format_));
        onLoadFailed_.Invoke(unitId, MediationSdk::NoFill(format_));
        return;
    }
    unit.ready = true;
    unit.ad = sdk_.ServeAd(format_, unitId, bidderWon);
    sdk_.Trace(std::string("Mediation: ") + NameOf(format_) + " filled by " + unit.ad.networkName);
    onLoaded_.Invoke(unitId, unit.ad);
}

bool FullScreenAds::IsReady(const std::string& unitId) const {
    const auto unit = units_.find(unitId);
    return unit != units_.end() && unit->second.ready;
}

void FullScreenAds::Show(const std::string& unitId, const std::string& placement) {
    Unit& unit = units_[unitId];
    // A copy, so the placement belongs to this showing and the later callbacks keep this ad's
    // details even if the unit loads another meanwhile.
    AdInfo info = unit.ad;
    info.placement = placement;
    if (!unit.ready) {
        FailDisplay(unitId, AdErrorCode::AdNotReady, "no ad is loaded", info);
        return;
    }
    // Checked before ready is cleared: a unit refused because another ad is open keeps its ad and
    // can show it later.
    if (sdk_.FullScreenView().IsOpen()) {
        FailDisplay(unitId, AdErrorCode::FullScreenAdAlreadyShowing, "another full-screen ad is showing", info);
        return;
    }
    // From here the ad is spent, even when the display fails just below.
    unit.ready = false;
    if (sdk_.Fill() == AdFill::Fail) {
        FailDisplay(unitId, AdErrorCode::DisplayFailed, "the ad could not be displayed", info);
        return;
    }
    sdk_.FullScreenView().Open(*this, unitId, info);
    MediationSdk::SetAppCovered(true);
    sdk_.Trace(std::string("Mediation: ") + NameOf(format_) + " displayed");
    // Listeners run on a later frame, after Show has returned, and hear of the display before the
    // revenue.
    sdk_.After(0.0, [this, unitId, info] {
        onDisplayed_.Invoke(unitId, info);
        onRevenuePaid_.Invoke(unitId, info);
    });
}

void FullScreenAds::FailDisplay(const std::string& unitId, AdErrorCode code, const std::string& message, const AdInfo& info) {
    sdk_.Trace(std::string("Mediation: ") + NameOf(format_) + " display failed: " + message);
    sdk_.After(0.0, [this, unitId, code, message, info] { onDisplayFailed_.Invoke(unitId, {code, message, {}}, info); });
}

void FullScreenAds::SetLocalExtraParameter(const std::string& unitId, const std::string& key, std::any value) {
    units_[unitId].extras.Set(key, std::move(value));
}

void FullScreenAds::ViewClicked(const std::string& unitId, const AdInfo& info) { onClicked_.Invoke(unitId, info); }

void FullScreenAds::ViewWatchedToEnd(const std::string& unitId, const AdInfo& info) {
    sdk_.Trace("Mediation: REWARDED watched to its end");
    onReceivedReward_.Invoke(unitId, {"reward", 1}, info);
}

void FullScreenAds::ViewClosed(const std::string& unitId, const AdInfo& info) {
    // The app leaves the background before the hidden event is queued, so listeners to that event
    // run with the app uncovered.
    MediationSdk::SetAppCovered(false);
    sdk_.Trace(std::string("Mediation: ") + NameOf(format_) + " hidden");
    sdk_.After(0.0, [this, unitId, info] { onHidden_.Invoke(unitId, info); });
}

}  // namespace sdk
