#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/scene/Singleton.h"

namespace engine {
class RectTransform;
}

namespace orchard {

class Fruit;
class InGame;

/// Pays coins and shows the payment. The balance (`Coin`, which the settings store saves at every
/// change) rises the moment coins are paid; what follows only shows it: coins fly to the HUD's
/// counter, and "+N" rises where they came from. The counter shows `CoinPrev` and catches up
/// with the balance as the coins arrive, so a quit, a new game or a scene load during a flight
/// loses no coin and pays none twice: whatever was on its way, the next start (or the flight cut
/// short) brings the counter up to the balance.
class CoinPayout : public engine::Singleton<CoinPayout, engine::SingletonLifetime::Scene> {
public:
    static constexpr int kCoinsPerMerge = 10;
    /// Seconds of game time between two coins of a merge.
    static constexpr float kCoinInterval = 0.1f;

    struct Setup {
        /// Holds the flying coins and the texts of play: over the HUD, under the popups.
        engine::RectTransform* layer = nullptr;
        /// Holds the texts of payments made in popups, over the popups.
        engine::RectTransform* layerOverPopups = nullptr;
        /// Its counter is where the coins fly, and it answers each one that arrives.
        InGame* hud = nullptr;
    };

    explicit CoinPayout(const Setup& setup) : setup_(setup) {}

    /// Pays for a merge at `screenPoint` (screen pixels from the lower-left): the balance rises
    /// at once, `merged`, the fruit the merge made, launches `kCoinsPerMerge` coins from there
    /// (fewer if it leaves play first), and "+N" rises there on game time, under the popups.
    void PayForMerge(std::int32_t amount, engine::Vector2 screenPoint, Fruit* merged);
    /// Pays for a claim made in a popup (a rewarded ad): the balance rises at once and "+N" rises
    /// at `screenPoint` over the popups, on real time, as the popup keeps the game paused. The
    /// counter behind the popup follows when `CoinPrev` does (`GameManager::SetPreviousCoin`).
    void PayCoins(std::int32_t amount, engine::Vector2 screenPoint);

    /// Launches one coin from a screen point to the HUD's counter.
    void CreateCoin(engine::Vector2 screenPoint);
    /// Shows "+amount" at a screen point, on real time when `unscaled`, over the popups when
    /// `overPopup`.
    void CreateCoinText(engine::Vector2 screenPoint, std::int32_t amount, bool unscaled, bool overPopup);

    /// Raised for every coin that reaches the counter, after the HUD answered it.
    [[nodiscard]] engine::Event<>& OnCoinArrived() { return onCoinArrived_; }

protected:
    void Start() override;

private:
    void OnFlightEnded(bool arrived);

    Setup setup_;
    engine::Event<> onCoinArrived_;
};

}  // namespace orchard
