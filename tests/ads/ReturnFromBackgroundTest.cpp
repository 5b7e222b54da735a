#include <gtest/gtest.h>

#include <functional>

#include "engine/Services.h"
#include "engine/scene/SceneManager.h"
#include "sdk/mediation/FullScreenAdView.h"
#include "tests/ads/AdScene.h"
#include "ui/Popup.h"
#include "ui/PopupContainer.h"
#include "ui/scene/TitleScene.h"

namespace orchard::testing {
namespace {

/// A popup of `kind` in the scene's container, shown: the screen that holds the kind's place.
void OpenStandInPopup(PopupKind kind) {
    engine::Object& popups = *engine::GetScenes().Find("Popups");
    engine::Object& object = engine::GetScenes().CreateObject("StandIn", &popups.GetTransform());
    object.SetActive(false);
    Popup& popup = object.AddComponent<Popup>();
    popup.SetKind(kind);
    popups.GetComponent<PopupContainer>()->SetPopup(kind, popup);
    PopupManager::Instance()->OpenPopup(kind);
}

void LeaveAndComeBack(AdScene& scene) {
    scene.harness.Engine().SetInBackground(true);
    scene.harness.Engine().SetInBackground(false);
}

// The settings popup is the pause screen of a game in play: coming back to one opens it, but
// not over a finished game or a last chance, and not outside the game scene.
TEST(ReturnFromBackground, OpensTheSettingsOnlyOverAGameInPlay) {
    struct Case {
        const char* name;
        std::function<void(AdScene&)> arrange;
        bool opensSettings;
    };
    const Case cases[] = {
        {"in play", [](AdScene&) {}, true},
        {"game over", [](AdScene&) { OpenStandInPopup(PopupKind::PopupGameover); }, false},
        {"last chance", [](AdScene&) { OpenStandInPopup(PopupKind::PopupLastChance); }, false},
        {"title", [](AdScene& scene) { scene.harness.Scenes().LoadScene(kTitleSceneName); }, false},
    };
    for (const Case& when : cases) {
        SCOPED_TRACE(when.name);
        AdScene scene;
        scene.harness.StepSeconds(1.0);
        when.arrange(scene);
        LeaveAndComeBack(scene);
        EXPECT_EQ(scene.Popups().IsOpenPopup(PopupKind::PopupSettings), when.opensSettings);
    }
}

// The game's own full-screen ads send it to the background and back, as a phone's ads do; that
// return is not the player's, so it opens no settings and shows no further ad. A real trip to
// the background afterwards is the player's again.
TEST(ReturnFromBackground, TheGamesOwnAdsOpenNothingOnTheirWayOut) {
    AdScene scene;
    scene.PassStartCooldown();
    scene.Ads().ShowInterstitial();
    ASSERT_TRUE(scene.WaitForAd());
    EXPECT_TRUE(engine::GetApplication().IsInBackground());
    scene.harness.StepSeconds(sdk::FullScreenAdView::kInterstitialCloseDelay + 0.1);
    ASSERT_TRUE(scene.TapClose());
    EXPECT_FALSE(engine::GetApplication().IsInBackground());
    EXPECT_FALSE(scene.Popups().IsOpenPopup(PopupKind::PopupSettings));

    scene.Ads().ShowRewardedAd();
    ASSERT_TRUE(scene.WaitForAd());
    ASSERT_TRUE(scene.TapClose());
    scene.harness.StepSeconds(AdManager::kShowDelay + 0.5);
    EXPECT_FALSE(scene.Popups().IsOpenPopup(PopupKind::PopupSettings));
    EXPECT_FALSE(scene.IsAdOnScreen());
    EXPECT_EQ(scene.Ads().InterstitialsShown(), 1);

    LeaveAndComeBack(scene);
    EXPECT_TRUE(scene.Popups().IsOpenPopup(PopupKind::PopupSettings));
}

}  // namespace
}  // namespace orchard::testing
