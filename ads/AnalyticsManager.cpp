/*
 * Forwards game events to two services, which exist only if the manager was built with a setting.
 * `OnSingletonAwake` creates them; until then `Start` and the report methods do nothing.
 */
#include "ads/AnalyticsManager.h"

#include <string>

#include "ads/AdSetting.h"
#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/usage/UsageAnalytics.h"

namespace orchard {

AnalyticsManager::AnalyticsManager() = default;
// Keeps only the address, so `setting` must outlive this manager.
AnalyticsManager::AnalyticsManager(const AdSetting& setting) : setting_(&setting) {}
// Defined here, where the sdk types are complete, because `unique_ptr` cannot delete a type that
// is only forward-declared.
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::OnSingletonAwake() {
    if (setting_ == nullptr) return;
    const std::filesystem::path& folder = engine::GetApplication().DataFolder();
    usage_ = std::make_unique<sdk::UsageAnalytics>(folder / sdk::UsageAnalytics::kOutboxName, setting_->Secrets());
    attribution_ = std::make_unique<sdk::Attribution>(folder / sdk::Attribution::kOutboxName, setting_->Secrets());
}

void AnalyticsManager::Start() {
    // `usage_` exists only when `setting_` does, so this one test covers both pointers.
    if (usage_) usage_->Start(setting_->AnalyticsApiKey(), {true, true, sdk::UsageLogLevel::Verbose});
}

void AnalyticsManager::ReportSkinPurchase(int skin) {
    if (!attribution_ || skin < 1 || skin > AdSetting::kPurchasableSkins) return;
    attribution_->TrackEvent({setting_->SkinPurchaseToken(skin), {{"event", "skin_purchase"}, {"skin", std::to_string(skin)}}});
}

void AnalyticsManager::ReportCoinReward() {
    if (attribution_) attribution_->TrackEvent({setting_->CoinRewardToken(), {{"event", "coin_reward"}}});
}

}  // namespace orchard
