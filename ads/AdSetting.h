#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace orchard {

/// The phone platforms the game is built for; each has its own ad unit ids.
enum class PhonePlatform { Android, IOS };

/// The ids of one platform's interstitial, rewarded and banner units.
struct AdUnitIds {
    std::string interstitial;
    std::string rewarded;
    std::string banner;
};

/// The game's accounts at the ad and analytics services, from `ads.json`: the mediation SDK's
/// key and unit ids, the bidder's app and slot ids, the usage analytics API key and the
/// attribution event tokens. Read-only once loaded. These are secrets of the accounts: nothing
/// may log them or write them out (`Secrets` lists them for the stand-ins to keep out).
class AdSetting {
public:
    static constexpr int kPurchasableSkins = 4;

    /// Reads `root`; a value that is not text, or a token or key of the wrong shape, gives one
    /// error line naming `source` and the key (never the value) and stays empty.
    void Load(const nlohmann::json& root, std::string_view source);

    [[nodiscard]] const std::string& SdkKey() const { return sdkKey_; }
    /// The mediation SDK's unit ids on `platform`.
    [[nodiscard]] const AdUnitIds& AdUnits(PhonePlatform platform) const { return adUnits_[Index(platform)]; }
    [[nodiscard]] const std::string& BidderAppId() const { return bidderAppId_; }
    /// The bidder's slot ids on `platform`.
    [[nodiscard]] const AdUnitIds& BidderAdUnits(PhonePlatform platform) const { return bidderAdUnits_[Index(platform)]; }
    [[nodiscard]] const std::string& AnalyticsApiKey() const { return analyticsApiKey_; }
    /// The attribution token of buying skin `skin` (1 to 4); empty for any other skin.
    [[nodiscard]] const std::string& SkinPurchaseToken(int skin) const;
    [[nodiscard]] const std::string& CoinRewardToken() const { return coinRewardToken_; }
    /// Every key, id and token, the empty ones left out.
    [[nodiscard]] std::vector<std::string> Secrets() const;

private:
    [[nodiscard]] static std::size_t Index(PhonePlatform platform) { return platform == PhonePlatform::Android ? 0 : 1; }

    std::string sdkKey_;
    std::array<AdUnitIds, 2> adUnits_;
    std::string bidderAppId_;
    std::array<AdUnitIds, 2> bidderAdUnits_;
    std::string analyticsApiKey_;
    std::array<std::string, kPurchasableSkins> skinPurchaseTokens_;
    std::string coinRewardToken_;
};

}  // namespace orchard
