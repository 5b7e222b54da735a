#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace orchard {

/// The products of the skin shop, one per skin: a value is the product's place in the
/// catalogue, the skin's number in the fruit catalogue (its pictures and ownership variable) and
/// the equipped-skin value while that skin is worn.
enum class CoinProductKind : std::int32_t { basic_skin = 0, glasses_skin = 1, donuts_skin = 2, animal_skin = 3, planet_skin = 4 };

/// One product of the shop, from `shop.json`.
struct CoinProduct {
    /// The largest price a product may ask: far above what play pays in a long while, and far
    /// below where a balance stops, so no price can wrap into a payment.
    static constexpr std::int32_t kLargestPrice = 10'000'000;

    /// The store's identifier of the product; the game does not read it.
    std::string Id;
    /// The row of the "game" text table holding the product's name.
    std::string DisplayName;
    /// In coins, 0 to `kLargestPrice`.
    std::int32_t Price = 0;
    /// The card's picture, a PNG file below the asset folders; loaded while a card shows it.
    std::string Banner;
};

/// The catalogue by `CoinProductKind`: an entry the data spoiled is empty, so the products after
/// it keep their places, and it cannot be bought.
using CoinProducts = std::vector<std::optional<CoinProduct>>;

/// Reads the catalogue from `root`'s "products". A product that is no object, whose price is not
/// a whole number from 0 to `kLargestPrice` or whose name is no row identifier (letters, digits
/// and '_', so it cannot reach into the template it is shown through) is refused with one error
/// line naming `source`, its place and the fault, and its place stays empty. A banner that is not
/// the path of a PNG inside the asset folders gives one error line and the product shows none.
[[nodiscard]] CoinProducts ReadCoinProducts(const nlohmann::json& root, std::string_view source);

}  // namespace orchard
