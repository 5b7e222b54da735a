#include <gtest/gtest.h>

#include <string>

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/mediation/BannerView.h"
#include "sdk/mediation/FullScreenAdView.h"
#include "settings/GoogleSheetTable.h"
#include "tests/ads/AdScene.h"
#include "ui/Popup.h"

namespace orchard::testing {
namespace {

[[nodiscard]] engine::Object& Part(const char* name) { return *engine::GetScenes().Find(name); }

[[nodiscard]] bool Shown(const char* name) { return Part(name).ActiveInHierarchy(); }

/// The words of the text `child` of the ad's part `parent`.
[[nodiscard]] const std::string& TextOf(const char* parent, const char* child) {
    return Part(parent).GetTransform().Find(child)->GetObject().GetComponent<engine::Text>()->Value();
}

// The ad covers the game: a tap on the box drops nothing. Its close button comes after two
// seconds, a countdown in its place until then, and a tap on it closes the ad; the game then
// ignores its next input checks, so the closing tap drops nothing either.
TEST(HouseAd, AnInterstitialTakesEveryTouchAndClosesWithItsButtonOnceItComes) {
    AdScene scene;
    scene.PassStartCooldown();
    scene.Ads().ShowInterstitial();
    ASSERT_TRUE(scene.WaitForAd());
    const int drops = scene.Game().Stats().drops;
    const engine::Screen& screen = engine::GetScreen();
    scene.harness.Tap({screen.Width() * 0.5f, screen.Height() * 0.5f});
    scene.harness.StepFrames(2);
    EXPECT_EQ(scene.Game().Stats().drops, drops);
    EXPECT_TRUE(Shown("Countdown"));
    EXPECT_FALSE(scene.TapClose()) << "no close button yet";

    scene.harness.StepSeconds(sdk::FullScreenAdView::kInterstitialCloseDelay);
    EXPECT_FALSE(Shown("Countdown"));
    ASSERT_TRUE(scene.TapClose());
    EXPECT_FALSE(scene.IsAdOnScreen());
    scene.harness.StepFrames(1);
    EXPECT_EQ(scene.Game().UITouchCount(), Popup::kInputCooldownChecks);
    EXPECT_EQ(scene.Ads().InterstitialsShown(), 1);
}

// The words on the ad are the game's own, in the player's language, and the rewarded ad counts
// its seconds down until its reward.
TEST(HouseAd, ARewardedAdCountsDownInThePlayersLanguage) {
    AdScene scene;
    scene.data.variables.Get<VariableLanguage>("Language")->SetValue(Language::German);
    scene.PassStartCooldown();
    scene.Ads().ShowRewardedAd();
    ASSERT_TRUE(scene.WaitForAd());
    const GoogleSheetTable& table = *scene.data.texts.Table("game");
    const auto row = [&table](const char* id) { return table.FindRow(id)->Text(Language::German); };
    EXPECT_EQ(TextOf("Badge", "Label"), row("ad_label"));
    EXPECT_EQ(TextOf(sdk::FullScreenAdView::kCloseButtonName, "Caption"), row("ad_close"));
    EXPECT_EQ(TextOf("RewardTimer", "Text"), engine::Format(row("ad_reward_in"), 5));
    EXPECT_TRUE(Shown(sdk::FullScreenAdView::kCloseButtonName)) << "a rewarded ad may be left at any time";

    scene.harness.StepSeconds(1.0);
    EXPECT_EQ(TextOf("RewardTimer", "Text"), engine::Format(row("ad_reward_in"), 4));
    scene.harness.StepSeconds(sdk::FullScreenAdView::kRewardedLength);
    EXPECT_FALSE(Shown("RewardTimer"));
}

// The banner sits on the bottom edge of the safe area, centred, 320 x 50 of a phone's
// density-independent pixels; it comes and goes as the game asks, and each banner that reaches
// the screen is one paid impression, however often it is shown.
TEST(HouseAd, TheBannerSitsOnTheSafeAreasBottomAndFollowsTheGame) {
    engine::EngineOptions options = ScreenOptions(540, 960);
    const float insets[4] = {0.0f, 40.0f, 0.0f, 60.0f};
    std::copy(std::begin(insets), std::end(insets), options.safeAreaInsets);
    AdScene scene(options);
    scene.harness.StepSeconds(2.0);
    ASSERT_TRUE(Shown(sdk::BannerView::kBannerName));
    const engine::Rect bounds = Part(sdk::BannerView::kBannerName).GetComponent<engine::RectTransform>()->ScreenBounds();
    EXPECT_NEAR(bounds.y, 60.0f, 0.5f);
    EXPECT_NEAR(bounds.x + bounds.width * 0.5f, 270.0f, 0.5f);
    EXPECT_NEAR(bounds.width, 540.0f * 320.0f / 360.0f, 0.5f);
    EXPECT_NEAR(bounds.height, bounds.width * 50.0f / 320.0f, 0.5f);

    scene.Ads().HideBannerAd();
    EXPECT_FALSE(Shown(sdk::BannerView::kBannerName));
    scene.Ads().ShowBannerAd();
    EXPECT_TRUE(Shown(sdk::BannerView::kBannerName));
    scene.Ads().DestroyBannerAd();
    scene.Ads().ShowBannerAd();
    EXPECT_FALSE(Shown(sdk::BannerView::kBannerName)) << "a destroyed banner needs a new one";
    scene.Ads().RequestBanner();
    scene.harness.StepSeconds(1.0);
    EXPECT_TRUE(Shown(sdk::BannerView::kBannerName));
    EXPECT_EQ(scene.Records(sdk::Attribution::kOutboxName).size(), 2u);
}

// The play screen leaves the banner its band: no button the player can reach lies under it, on
// a phone, a tall phone with a notch and home bar, and a tablet.
TEST(HouseAd, TheBannerCoversNoButtonOfThePlayScreen) {
    struct Case {
        int width;
        int height;
        float bottomInset;
    };
    for (const Case& size : {Case{540, 960, 0.0f}, Case{1080, 2400, 90.0f}, Case{1536, 2048, 0.0f}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::EngineOptions options = ScreenOptions(size.width, size.height);
        options.safeAreaInsets[1] = 120.0f;
        options.safeAreaInsets[3] = size.bottomInset;
        AdScene scene(options);
        scene.harness.StepSeconds(2.0);
        ASSERT_TRUE(Shown(sdk::BannerView::kBannerName));
        const engine::Rect banner = Part(sdk::BannerView::kBannerName).GetComponent<engine::RectTransform>()->ScreenBounds();
        int buttons = 0;
        for (engine::Object* object : engine::GetScenes().Objects()) {
            if (object->GetComponent<engine::Button>() == nullptr || !object->ActiveInHierarchy() || object->Name() == sdk::BannerView::kBannerName) continue;
            const engine::Rect button = object->GetComponent<engine::RectTransform>()->ScreenBounds();
            ++buttons;
            EXPECT_TRUE(button.y >= banner.y + banner.height || button.x >= banner.x + banner.width || button.x + button.width <= banner.x)
                << object->Name() << " lies under the banner";
        }
        EXPECT_GE(buttons, 4) << "the HUD's buttons were looked at";
    }
}

/// The house ads on a phone's screen for a person to look at: the interstitial's countdown in
/// English, a rewarded ad in Arabic and in Japanese, and the banner under the game.
TEST(HouseAdLooks, WritesTheAdsForReview) {
    AdScene scene(ScreenOptions(720, 1280));
    scene.PassStartCooldown();
    EXPECT_TRUE(engine::GetGraphics().SaveFrame("house_ad_banner.png"));
    scene.Ads().ShowInterstitial();
    ASSERT_TRUE(scene.WaitForAd());
    EXPECT_TRUE(engine::GetGraphics().SaveFrame("house_ad_interstitial.png"));
    scene.harness.StepSeconds(sdk::FullScreenAdView::kInterstitialCloseDelay);
    ASSERT_TRUE(scene.TapClose());
    for (const Language language : {Language::Arabic, Language::Japanese}) {
        scene.data.variables.Get<VariableLanguage>("Language")->SetValue(language);
        scene.harness.StepSeconds(1.0);
        scene.Ads().ShowRewardedAd();
        ASSERT_TRUE(scene.WaitForAd());
        scene.harness.StepSeconds(1.0);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("house_ad_rewarded_" + std::string(NameOf(language)) + ".png"));
        ASSERT_TRUE(scene.TapClose());
    }
}

}  // namespace
}  // namespace orchard::testing
