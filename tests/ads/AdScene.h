#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdManager.h"
#include "engine/Engine.h"
#include "gameplay/DesignerData.h"
#include "gameplay/GameManager.h"
#include "sdk/bidder/Bidder.h"
#include "sdk/mediation/MediationSdk.h"
#include "tests/common/EngineHarness.h"
#include "ui/PopupManager.h"

namespace orchard::testing {

/// The game scene with every manager, as the game builds them from data/, on a headless engine,
/// before its first frame: a test may set the stand-ins' conditions before the ad manager starts
/// them. Ads then run as in play, on the virtual clock, and are closed with taps.
class AdScene {
public:
    explicit AdScene(engine::EngineOptions options = {});
    AdScene(const AdScene&) = delete;
    AdScene& operator=(const AdScene&) = delete;
    ~AdScene();

    [[nodiscard]] AdManager& Ads() const { return *AdManager::Instance(); }
    [[nodiscard]] sdk::MediationSdk& Mediation() const { return *Ads().GetComponent<sdk::MediationSdk>(); }
    [[nodiscard]] sdk::Bidder& Bidder() const { return *Ads().GetComponent<sdk::Bidder>(); }
    [[nodiscard]] GameManager& Game() const { return *GameManager::Instance(); }
    [[nodiscard]] PopupManager& Popups() const { return *PopupManager::Instance(); }

    /// Runs until the interstitial cooldown from the start has passed; the SDK has started and
    /// every unit has its first ad, or its first failure, long before.
    void PassStartCooldown();
    /// Whether a full-screen ad is on the screen.
    [[nodiscard]] bool IsAdOnScreen() const;
    /// Waits out the loading popup until the full-screen ad is on the screen (true) or the wait
    /// is over without one.
    bool WaitForAd();
    /// Taps the full-screen ad's close button as a player does; false when it is not shown.
    bool TapClose();
    /// The records of an outbox file in the data folder, in order.
    [[nodiscard]] std::vector<nlohmann::ordered_json> Records(const char* outbox) const;

    EngineHarness harness;
    DesignerData data;
};

/// Adds `subscriber`'s `Handler` to one event of each of the SDK's interstitial, rewarded and
/// banner units (the event that `pick` gives of each), or removes it again.
template <auto Handler, typename Subscriber, typename Pick>
void ListenToEveryKind(sdk::MediationSdk& sdk, Subscriber* subscriber, bool listen, Pick pick) {
    const auto apply = [&](auto& event) {
        if (listen) {
            event.template AddListener<Handler>(subscriber);
        } else {
            event.template RemoveListener<Handler>(subscriber);
        }
    };
    apply(pick(sdk.Interstitial()));
    apply(pick(sdk.Rewarded()));
    apply(pick(sdk.Banner()));
}

}  // namespace orchard::testing
