/*
 * Copies the ad and analytics keys, ids and tokens out of a parsed JSON object into the setting's
 * own strings. `Load` passes each key through `ReadText`, which finds it, and `TakeText`, which
 * checks its type and shape before assigning. A value that fails is logged by name alone and its
 * string is left as it was, while the remaining keys are still read. `SkinPurchaseToken` and
 * `Secrets` then serve what was taken, so they give nothing useful before `Load` has run.
 */
#include "ads/AdSetting.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace orchard {

namespace {

/// Which characters a value may hold and how many; a count of 0 takes any length.
struct Shape {
    std::size_t length = 0;
    // Decides whether a value is checked at all: while this is empty, `TakeText` skips the length
    // test as well as the character test.
    std::function<bool(char)> allowed;
    const char* says = nullptr;
};

// Plain ASCII ranges keep the answer independent of the locale, which `std::islower` and its like
// would not.
bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsUpperOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

const Shape kAnyText{};
const Shape kToken{6, IsLowerOrDigit, "6 lower-case letters and digits"};
const Shape kApiKey{20, IsUpperOrDigit, "20 upper-case letters and digits"};

/// Takes `found`, the value of `name`, into `value` when it is text of the shape, or logs why not
/// without showing what was there.
void TakeText(const nlohmann::json& found, std::string_view name, const Shape& shape, std::string& value, std::string_view source) {
    if (!found.is_string()) {
        engine::Log::Error("{0}: \"{1}\" is not text; the service it belongs to gets none", source, name);
        return;
    }
    // `get_ref` throws on a value of another type, so the `is_string` test has to come first.
    const std::string& text = found.get_ref<const std::string&>();
    // The length must match exactly: for `kToken`, "abc123" passes, while "abc12" fails on length
    // and "ABC123" on its capitals.
    if (shape.allowed && (text.size() != shape.length || !std::ranges::all_of(text, shape.allowed))) {
        engine::Log::Error("{0}: \"{1}\" is not {2}; the service it belongs to gets none", source, name, shape.says);
        return;
    }
    value = text;
}

void ReadText(const nlohmann::json& root, const std::string& key, const Shape& shape, std::string& value, std::string_view source) {
    const auto found = root.find(key);
    // An absent key ends here; a key present with a JSON null goes on to `TakeText` and is
    // reported as not text.
    if (found == root.end()) {
        engine::Log::Error("{0}: \"{1}\" is missing; the service it belongs to gets none", source, key);
        return;
    }
    TakeText(*found, key, shape, value, source);
}

}  // namespace

void AdSetting::Load(const nlohmann::json& root, std::string_view source) {
    // Stopping here gives one error line instead of one for each key.
    if (!root.is_object()) {
        engine::Log::Error("{0}: not an object of keys and ids; no ad or analytics service gets any", source);
        return;
    }
    ReadText(root, "sdkKey", kAnyText, sdkKey_, source);
    constexpr std::pair<PhonePlatform, const char*> kPlatforms[] = {{PhonePlatform::Android, "_Android"}, {PhonePlatform::IOS, "_iOS"}};
    for (const auto& [platform, suffix] : kPlatforms) {
        AdUnitIds& units = adUnits_[Index(platform)];
        ReadText(root, std::string("interstitialAdUnitId") + suffix, kAnyText, units.interstitial, source);
        ReadText(root, std::string("rewardedAdUnitId") + suffix, kAnyText, units.rewarded, source);
        ReadText(root, std::string("bannerAdUnitId") + suffix, kAnyText, units.banner, source);
        AdUnitIds& slots = bidderAdUnits_[Index(platform)];
        ReadText(root, std::string("bidderInterstitialAdUnitId") + suffix, kAnyText, slots.interstitial, source);
        ReadText(root, std::string("bidderRewardedAdUnitId") + suffix, kAnyText, slots.rewarded, source);
        ReadText(root, std::string("bidderBannerAdUnitId") + suffix, kAnyText, slots.banner, source);
    }
    ReadText(root, "bidderAppId", kAnyText, bidderAppId_, source);
    ReadText(root, "analyticsApiKey", kApiKey, analyticsApiKey_, source);
    ReadText(root, "coinRewardToken", kToken, coinRewardToken_, source);
    const auto tokens = root.find("skinPurchaseTokens");
    // A token's position says which skin it belongs to, so a list of any other length is refused
    // whole.
    if (tokens == root.end() || !tokens->is_array() || tokens->size() != skinPurchaseTokens_.size()) {
        engine::Log::Error("{0}: \"skinPurchaseTokens\" is not a list of {1} tokens; skin purchases are not reported", source, kPurchasableSkins);
        return;
    }
    for (std::size_t i = 0; i < skinPurchaseTokens_.size(); ++i) {
        // Counted from 1 to match skin numbers: entry 0 is logged as "skinPurchaseTokens 1" and
        // returned for skin 1. One bad token leaves the others in use.
        TakeText((*tokens)[i], "skinPurchaseTokens " + std::to_string(i + 1), kToken, skinPurchaseTokens_[i], source);
    }
}

const std::string& AdSetting::SkinPurchaseToken(int skin) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kNone;
    return skin >= 1 && skin <= kPurchasableSkins ? skinPurchaseTokens_[static_cast<std::size_t>(skin - 1)] : kNone;
}

std::vector<std::string> AdSetting::Secrets() const {
    std::vector<std::string> secrets{sdkKey_, bidderAppId_, analyticsApiKey_, coinRewardToken_};
    for (const AdUnitIds& units : {adUnits_[0], adUnits_[1], bidderAdUnits_[0], bidderAdUnits_[1]}) {
        secrets.insert(secrets.end(), {units.interstitial, units.rewarded, units.banner});
    }
    secrets.insert(secrets.end(), skinPurchaseTokens_.begin(), skinPurchaseTokens_.end());
    // Dropping empty strings shifts the later ones forward, so a position in the list does not
    // tell which secret it holds.
    std::erase_if(secrets, [](const std::string& secret) { return secret.empty(); });
    return secrets;
}

}  // namespace orchard
