/*
 * Loads the account settings twice from the same JSON: once as shipped, expecting no error, and
 * once with four values spoiled. The first result is then the yardstick for the second, showing
 * that the values next to a fault come through unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdSetting.h"
#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "framework/JsonFile.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LogCapture.h"

namespace orchard::testing {
namespace {

// A faulty value costs only its own service, and the error says which key is wrong, never what
// it held: a mistyped key is still most of a secret.
TEST(AdSetting, ReadsEveryAccountAndRefusesFaultsWithoutShowingThem) {
    EngineHarness harness;
    // A copy in memory, so the faults put in below do not touch the asset.
    nlohmann::json root = *ReadJsonFile(engine::GetApplication().FindAsset("ads.json"));
    AdSetting whole;
    {
        // The block ends this capture before the second one starts.
        LogCapture log;
        whole.Load(root, "ads.json");
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    EXPECT_EQ(whole.Secrets().size(), 20u);
    EXPECT_EQ(whole.AdUnits(PhonePlatform::Android).rewarded, root["rewardedAdUnitId_Android"]);
    EXPECT_EQ(whole.BidderAdUnits(PhonePlatform::IOS).banner, root["bidderBannerAdUnitId_iOS"]);
    // Skins count from 1 here and array elements from 0, so skin 4 has element 3.
    EXPECT_EQ(whole.SkinPurchaseToken(4), root["skinPurchaseTokens"][3]);
    EXPECT_EQ(whole.SkinPurchaseToken(0), "");

    // Keeps 19 characters and ends in a lower-case one: the length stays right and only the kind
    // of character is wrong, the fault closest to a real key.
    const std::string mistypedKey = root["analyticsApiKey"].get<std::string>().substr(0, 19) + "x";
    root["sdkKey"] = 42;
    root["analyticsApiKey"] = mistypedKey;
    // Element 2 is skin 3, which is how the error below numbers it.
    root["skinPurchaseTokens"][2] = "ab12";
    root.erase("coinRewardToken");
    AdSetting faulty;
    LogCapture log;
    faulty.Load(root, "ads.json");
    // Comparing the whole list also fixes the order and rules out further errors. The order is not
    // that of the edits: the key erased last is reported before the faulty skin token.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "ads.json: \"sdkKey\" is not text; the service it belongs to gets none",
                                "ads.json: \"analyticsApiKey\" is not 20 upper-case letters and digits; the service it belongs to gets none",
                                "ads.json: \"coinRewardToken\" is missing; the service it belongs to gets none",
                                "ads.json: \"skinPurchaseTokens 3\" is not 6 lower-case letters and digits; the service it belongs to gets none",
                            }));
    EXPECT_EQ(faulty.SdkKey(), "");
    EXPECT_EQ(faulty.AnalyticsApiKey(), "");
    EXPECT_EQ(faulty.SkinPurchaseToken(3), "");
    // Skin 2 shares its array with the refused token, so this shows that one bad element does not
    // cost the others.
    EXPECT_EQ(faulty.SkinPurchaseToken(2), whole.SkinPurchaseToken(2));
    EXPECT_EQ(faulty.AdUnits(PhonePlatform::Android).interstitial, whole.AdUnits(PhonePlatform::Android).interstitial);
}

}  // namespace
}  // namespace orchard::testing
