/*
 * Turns the shop's JSON into a catalogue whose positions match the data, checking each field
 * before it is used. A bad price or name costs the product its sale, a bad banner only its
 * picture, and each fault is logged with the source and the product's position. The helpers report
 * a missing field and one of the wrong type alike, so the reader goes back to the raw entry to log
 * what was there.
 */
#include "ui/CoinProduct.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/JsonFile.h"

namespace orchard {

namespace {

// Compares plain ASCII ranges, so the locale has no say: "skin_2" passes, "skin-2" and "{0}" do
// not. Refusing empty text also catches a name that is missing or no string.
bool IsRowIdentifier(const std::string& text) {
    const auto isWordCharacter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
    return !text.empty() && std::ranges::all_of(text, isWordCharacter);
}

/// A PNG file's path below an asset folder: relative and never stepping out of it.
bool IsAssetPicture(const std::string& text) {
    const std::filesystem::path path(text);
    // Compares whole path parts, so "a/../b.png" is refused but "a..b.png" is not. The root name
    // is tested separately because on Windows "C:b.png" has a drive and still counts as relative.
    return text.ends_with(".png") && path.is_relative() && !path.has_root_name() && std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
}

/// The price of `product`, or nothing when it is no whole number of coins within the range: read
/// as a number first, so no value is too large to check.
std::optional<std::int32_t> PriceOf(const nlohmann::json& product) {
    const auto found = product.find("price");
    if (found == product.end() || !found->is_number()) return std::nullopt;
    const double price = found->get<double>();
    // The range is tested before the cast, as casting a double that does not fit is undefined.
    // Written as a negation, it also refuses NaN. 5.0 passes; 5.5 is cut to 5, differs and is
    // refused.
    if (!(price >= 0.0 && price <= CoinProduct::kLargestPrice) || price != static_cast<double>(static_cast<std::int32_t>(price))) return std::nullopt;
    return static_cast<std::int32_t>(price);
}

// `product` must be an object, which ReadProduct makes sure of first.
std::string TextOf(const nlohmann::json& product, const char* key) {
    const auto found = product.find(key);
    return found != product.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<CoinProduct> ReadProduct(const nlohmann::json& entry, std::size_t place, std::string_view source) {
    if (!entry.is_object()) {
        engine::Log::Error("{0}: product {1} is {2}, not an object; it is not for sale", source, place, QuotedForLog(entry));
        return std::nullopt;
    }
    const std::optional<std::int32_t> price = PriceOf(entry);
    if (!price) {
        // Looked up again to tell an absent price, logged as "none", from an unusable one.
        const auto found = entry.find("price");
        engine::Log::Error("{0}: product {1} has the price {2}, not a whole number of coins from 0 to {3}; it is not for sale", source, place,
                           found == entry.end() ? std::string("none") : QuotedForLog(*found), CoinProduct::kLargestPrice);
        return std::nullopt;
    }
    CoinProduct product;
    product.Id = TextOf(entry, "id");
    product.DisplayName = TextOf(entry, "name");
    product.Price = *price;
    if (!IsRowIdentifier(product.DisplayName)) {
        engine::Log::Error("{0}: product {1} has the name {2}, not the identifier of a text row; it is not for sale", source, place,
                           QuotedForLog(entry.contains("name") ? entry["name"] : nlohmann::json()));
        return std::nullopt;
    }
    const std::string banner = TextOf(entry, "banner");
    if (IsAssetPicture(banner)) {
        product.Banner = banner;
    } else {
        engine::Log::Error("{0}: product {1} has the banner {2}, not the path of a PNG inside the asset folders; it shows none", source, place,
                           QuotedForLog(entry.contains("banner") ? entry["banner"] : nlohmann::json()));
    }
    return product;
}

}  // namespace

CoinProducts ReadCoinProducts(const nlohmann::json& root, std::string_view source) {
    const auto found = root.is_object() ? root.find("products") : root.end();
    // The order matters: the type is read through `found` only once it is known to point at an
    // element. An empty list passes and gives an empty catalogue without an error.
    if (!root.is_object() || found == root.end() || !found->is_array()) {
        engine::Log::Error("{0} needs \"products\", a list of the shop's products; nothing is for sale", source);
        return {};
    }
    CoinProducts products;
    // The size before the push is the entry's own index, since refused entries are pushed too: if
    // the second of three is refused, the third still lands at 2.
    for (const nlohmann::json& entry : *found) products.push_back(ReadProduct(entry, products.size(), source));
    return products;
}

}  // namespace orchard
