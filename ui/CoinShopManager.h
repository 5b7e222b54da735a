#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Singleton.h"
#include "ui/CoinProduct.h"

namespace orchard {

class VariableBool;
class VariableInt;

/// What a purchase came to.
enum class CoinShopPurchaseResult : std::int32_t { Success = 0, InvalidProductKind = 1, NotEnoughCoin = 2, AlreadyOwned = 3 };

/// The skin shop's catalogue and its one rule of sale, for the whole run: a skin is bought once,
/// with coins, and buying never equips it.
///
/// A purchase takes the price and sets the skin's ownership together, and the settings store
/// flushes both at once, so a kill right after a purchase finds either the coins and no skin or
/// the skin paid for, never one without the other.
class CoinShopManager : public engine::Singleton<CoinShopManager> {
public:
    struct Setup {
        /// The balance; the game controller's `Coin`.
        VariableInt* coin = nullptr;
        /// Ownership per skin, as the fruit catalogue lists them.
        std::vector<VariableBool*> hasSkins;
        const CoinProducts* products = nullptr;
    };

    explicit CoinShopManager(Setup setup) : setup_(std::move(setup)) {}

    [[nodiscard]] const CoinProducts& Products() const;
    /// The product of `kind`, or nullptr when the catalogue has none there.
    [[nodiscard]] const CoinProduct* Product(CoinProductKind kind) const;
    /// The balance, or 0 without one.
    [[nodiscard]] std::int32_t Coin() const;
    /// Whether the skin of `kind` is owned; a kind without an ownership variable is not.
    [[nodiscard]] bool IsOwned(CoinProductKind kind) const;
    /// Buys the skin of `kind`: refused without a product or an ownership variable for it (one
    /// error line), when it is owned already, and when the balance is below its price; nothing
    /// changes then. A purchase is reported to attribution (the basic skin sends nothing).
    CoinShopPurchaseResult Purchase(CoinProductKind kind);

private:
    [[nodiscard]] VariableBool* OwnershipOf(CoinProductKind kind) const;

    Setup setup_;
};

}  // namespace orchard
