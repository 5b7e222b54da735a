/*
 * Sells skins for coins out of a catalogue indexed by product kind, with a parallel list of
 * ownership variables under the same index. Lookups return null for a kind outside either list,
 * and Purchase turns that into a refusal. It checks everything first and writes last, so a refused
 * purchase has touched neither variable.
 */
#include "ui/CoinShopManager.h"

#include "ads/AnalyticsManager.h"
#include "engine/log/Log.h"
#include "framework/Variables.h"
#include "settings/SettingManager.h"

namespace orchard {

namespace {

// Products returns a reference, so the empty catalogue has to outlive the call.
const CoinProducts kNoProducts;

}  // namespace

const CoinProducts& CoinShopManager::Products() const { return setup_.products ? *setup_.products : kNoProducts; }

const CoinProduct* CoinShopManager::Product(CoinProductKind kind) const {
    const auto index = static_cast<std::size_t>(kind);
    // A slot inside the range can still be empty, so its optional is tested before it is
    // dereferenced.
    if (kind < CoinProductKind::basic_skin || index >= Products().size() || !Products()[index]) return nullptr;
    return &*Products()[index];
}

VariableBool* CoinShopManager::OwnershipOf(CoinProductKind kind) const {
    const auto index = static_cast<std::size_t>(kind);
    return kind < CoinProductKind::basic_skin || index >= setup_.hasSkins.size() ? nullptr : setup_.hasSkins[index];
}

std::int32_t CoinShopManager::Coin() const { return setup_.coin ? setup_.coin->Value() : 0; }

bool CoinShopManager::IsOwned(CoinProductKind kind) const {
    const VariableBool* owned = OwnershipOf(kind);
    return owned != nullptr && owned->Value();
}

CoinShopPurchaseResult CoinShopManager::Purchase(CoinProductKind kind) {
    const CoinProduct* product = Product(kind);
    VariableBool* owned = OwnershipOf(kind);
    // The catalogue's reader lets no negative price through; one made otherwise must not pay out.
    if (product == nullptr || product->Price < 0 || owned == nullptr || setup_.coin == nullptr) {
        engine::Log::Error("Invalid coin product");
        return CoinShopPurchaseResult::InvalidProductKind;
    }
    // Ownership is checked before the balance, so an owned skin reports AlreadyOwned even when the
    // coins would not cover it. A balance equal to the price is enough: 500 coins buy a 500-coin
    // skin and leave 0.
    if (owned->Value()) return CoinShopPurchaseResult::AlreadyOwned;
    const std::int32_t balance = setup_.coin->Value();
    if (balance < product->Price) return CoinShopPurchaseResult::NotEnoughCoin;
    // The price lies within 0 and the balance, so the difference neither wraps nor goes below 0.
    const auto pay = [&] {
        owned->SetValue(true);
        setup_.coin->SetValue(balance - product->Price);
    };
    if (SettingManager* settings = SettingManager::Instance()) {
        settings->SaveTogether(pay);
    } else {
        pay();
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->ReportSkinPurchase(static_cast<int>(kind));
    return CoinShopPurchaseResult::Success;
}

}  // namespace orchard
