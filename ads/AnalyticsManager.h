#pragma once

#include <memory>

#include "engine/scene/Singleton.h"

namespace sdk {
class Attribution;
class UsageAnalytics;
}  // namespace sdk

namespace orchard {

class AdSetting;

/// Starts the usage analytics service at launch and reports the game's attribution events: a
/// skin bought with coins and a granted coin reward, each once, when it happens. The service
/// keys and event tokens come from `AdSetting` and are never logged.
class AnalyticsManager : public engine::Singleton<AnalyticsManager> {
public:
    /// Without a setting no service has an account, and nothing is reported.
    AnalyticsManager();
    explicit AnalyticsManager(const AdSetting& setting);
    ~AnalyticsManager() override;

    /// Skin `skin` (1 to 4) was bought with coins, its price taken and its ownership set. The
    /// basic skin (0) and skins that do not exist send nothing.
    void ReportSkinPurchase(int skin);
    /// A rewarded coin claim paid out, its coins added.
    void ReportCoinReward();

protected:
    void OnSingletonAwake() override;
    void Start() override;

private:
    const AdSetting* setting_ = nullptr;
    std::unique_ptr<sdk::UsageAnalytics> usage_;
    std::unique_ptr<sdk::Attribution> attribution_;
};

}  // namespace orchard
