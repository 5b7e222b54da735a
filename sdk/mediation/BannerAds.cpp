/*
 * Keeps a record per banner unit and decides which one occupies the single banner strip. Create
 * starts a delayed load, FinishLoad stores the ad, and Show and Hide only set a flag; Refresh then
 * compares both states with the strip. Loading and showing may therefore finish in either order
 * after Create.
 */
#include "sdk/mediation/BannerAds.h"

#include "sdk/mediation/BannerView.h"
#include "sdk/mediation/MediationSdk.h"

namespace sdk {

void BannerAds::Create(const std::string& unitId, BannerPosition position) {
    Unit& unit = units_[unitId];
    unit.shown = false;
    Refresh(unitId);
    // A new banner: what the app set on the unit (its colour, a bidder's answer) stays.
    unit.position = position;
    // Numbers come from one counter for all units, so a pending load can tell that its banner was
    // replaced: if load 3 ends when the unit is at 4, FinishLoad drops it. This holds even after a
    // Destroy and a new Create.
    unit.creation = ++creations_;
    unit.loaded = false;
    unit.impressionPaid = false;
    if (!sdk_.IsInitialized()) {
        sdk_.After(0.0, [this, unitId] { onLoadFailed_.Invoke(unitId, MediationSdk::NotInitialized()); });
        return;
    }
    sdk_.After(MediationSdk::kLoadSeconds, [this, unitId, creation = unit.creation] { FinishLoad(unitId, creation); });
}

void BannerAds::FinishLoad(const std::string& unitId, int creation) {
    const auto found = units_.find(unitId);
    if (found == units_.end() || found->second.creation != creation) return;
    Unit& unit = found->second;
    const bool bidderWon = unit.extras.TakeBidderAnswer(MediationSdk::kBidResponseParameter, MediationSdk::kBidErrorParameter);
    if (sdk_.Fill() != AdFill::Fill) {
        sdk_.Trace("Mediation: no fill for BANNER");
        onLoadFailed_.Invoke(unitId, MediationSdk::NoFill(AdFormat::Banner));
        return;
    }
    unit.loaded = true;
    unit.ad = sdk_.ServeAd(AdFormat::Banner, unitId, bidderWon);
    sdk_.Trace("Mediation: BANNER filled by " + unit.ad.networkName);
    onLoaded_.Invoke(unitId, unit.ad);
    // A Show made while the load was running takes effect here.
    Refresh(unitId);
}

// Makes the unit's record if needed, so a colour can be set ahead of Create, while Show and Hide
// ignore unknown units.
void BannerAds::SetBackgroundColor(const std::string& unitId, engine::Color color) {
    units_[unitId].background = color;
    Refresh(unitId);
}

void BannerAds::Show(const std::string& unitId) { SetShown(unitId, true); }

void BannerAds::Hide(const std::string& unitId) { SetShown(unitId, false); }

void BannerAds::SetShown(const std::string& unitId, bool shown) {
    const auto found = units_.find(unitId);
    if (found == units_.end()) return;
    found->second.shown = shown;
    Refresh(unitId);
}

void BannerAds::Destroy(const std::string& unitId) {
    const auto found = units_.find(unitId);
    if (found == units_.end()) return;
    found->second.shown = false;
    // Has to come before the erase, because Refresh looks the unit up with [] and would create it
    // again.
    Refresh(unitId);
    units_.erase(found);
}

void BannerAds::Refresh(const std::string& unitId) {
    Unit& unit = units_[unitId];
    const bool visible = unit.loaded && unit.shown;
    if (!visible) {
        // Only the unit on the strip may clear it: when B has replaced A, hiding A leaves B
        // visible.
        if (onScreen_ == unitId) {
            onScreen_.clear();
            sdk_.BannerStrip().Hide();
        }
        return;
    }
    onScreen_ = unitId;
    sdk_.BannerStrip().Show(unit.position, unit.background, MediationSdk::IsTablet());
    // Showing again or changing the colour also ends up here, but a created banner pays for one
    // impression only.
    if (unit.impressionPaid) return;
    unit.impressionPaid = true;
    sdk_.After(0.0, [this, unitId, info = unit.ad] { onRevenuePaid_.Invoke(unitId, info); });
}

void BannerAds::SetLocalExtraParameter(const std::string& unitId, const std::string& key, std::any value) {
    units_[unitId].extras.Set(key, std::move(value));
}

// An empty onScreen_ means no banner, so an empty id must not match it.
bool BannerAds::IsOnScreen(const std::string& unitId) const { return !unitId.empty() && onScreen_ == unitId; }

void BannerAds::ViewClicked() {
    const auto found = units_.find(onScreen_);
    if (found == units_.end()) return;
    // A tapped banner opens its landing page over the app and closes it again; the house ad's
    // page is the game itself, so it closes at once.
    const std::string unitId = onScreen_;
    // Copied along with the id because a listener may destroy or hide the unit, leaving the
    // iterator or onScreen_ stale for the later events.
    const AdInfo info = found->second.ad;
    onClicked_.Invoke(unitId, info);
    onExpanded_.Invoke(unitId, info);
    sdk_.After(0.0, [this, unitId, info] { onCollapsed_.Invoke(unitId, info); });
}

}  // namespace sdk
