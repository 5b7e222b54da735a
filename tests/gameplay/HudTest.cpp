#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/InGame.h"
#include "online/CloudData.h"
#include "tests/gameplay/InGameFixture.h"
#include "ui/PopupManager.h"

namespace {

/// The game scene's HUD, as the player sees it after the first frame.
class HudFixture : public orchard::testing::InGameFixture {
protected:
    [[nodiscard]] static engine::Object& Find(const char* name) { return *engine::GetScenes().Find(name); }
    [[nodiscard]] static std::string TextOf(const char* name) { return Find(name).GetComponent<engine::Text>()->Value(); }
    [[nodiscard]] static orchard::InGame& Hud() { return *Find("InGame").GetComponent<orchard::InGame>(); }
    [[nodiscard]] static float NextScale() { return Find("Next").GetTransform().LocalScale().x; }

    /// A tap on the centre of a HUD element.
    void TapOn(const char* name) {
        harness.Tap(Find(name).GetComponent<engine::RectTransform>()->ScreenCentre());
        harness.StepFrames(2);
    }
};

}  // namespace

TEST_F(HudFixture, TheBestScoreOnScreenFollowsAGameThatBeatsIt) {
    data.cloudData.MaxScore = 500;
    Boot();
    EXPECT_EQ(TextOf("Score"), "0");
    EXPECT_EQ(TextOf("MaxScore"), "500");
    Game().Score().SetValue(320);
    EXPECT_EQ(TextOf("MaxScore"), "500");
    Game().Score().SetValue(501);
    EXPECT_EQ(TextOf("Score"), "501");
    EXPECT_EQ(TextOf("MaxScore"), "501") << "both texts at once";
    EXPECT_EQ(data.cloudData.MaxScore, 500) << "the stored best changes only at the end of a game";

    Find("MaxScore").GetComponent<engine::Text>()->SetValue("---");
    Game().Score().SetValue(900);
    EXPECT_EQ(TextOf("MaxScore"), "---") << "a best score that is not a number is left alone";
}

// The record arrives from the cloud after sign-in, and its best can change outside a game: the
// HUD shows the record's best each time.
TEST_F(HudFixture, TheBestScoreFollowsTheAccountRecord) {
    data.cloudData.MaxScore = 9000;
    data.cloudData.OnLoaded().Invoke();
    EXPECT_EQ(TextOf("MaxScore"), "9000");
    data.cloudData.OnMaxScoreChanged().Invoke(9100);
    EXPECT_EQ(TextOf("MaxScore"), "9100");
}

TEST_F(HudFixture, TheNextFruitPopsInFromNothingEveryTime) {
    harness.StepSeconds(1.0);
    ASSERT_FLOAT_EQ(NextScale(), 1.0f);
    const int kind = static_cast<int>(Game().NextFruitKind());
    Game().OnNextFruitChanged().Invoke(kind);
    EXPECT_FLOAT_EQ(NextScale(), 0.0f) << "the same kind again still pops in";
    harness.StepFrames(3);
    EXPECT_GT(NextScale(), 0.0f);
    EXPECT_LT(NextScale(), 1.0f);
    // Full size after a quarter of the reload cooldown.
    harness.StepSeconds(Game().ReloadCooldown() * 0.25);
    EXPECT_FLOAT_EQ(NextScale(), 1.0f);
    EXPECT_EQ(Find("Next").GetComponent<engine::Image>()->GetSprite(),
              Game().GetFruitSettings().Look(static_cast<orchard::FruitKind>(kind))->Sprite);
}

TEST_F(HudFixture, TheRedBadgeShowsOnACoinAndOnlyTheShopButtonClearsIt) {
    engine::Object& badge = Find("RedDot");
    EXPECT_FALSE(badge.ActiveSelf());
    Game().Coin().SetValue(40);
    Hud().Tween();
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(data.variables.Get<orchard::VariableInt>("CoinPrev")->Value(), 40);
    TapOn("SkinShopButton");
    EXPECT_TRUE(badge.ActiveSelf()) << "the skin-shop button leaves the badge";
    ASSERT_TRUE(orchard::PopupManager::Instance()->IsOpenPopup(orchard::PopupKind::PopupShop));
    orchard::PopupManager::Instance()->ClosePopup(orchard::PopupKind::PopupShop);
    TapOn("ShopButton");
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_TRUE(orchard::PopupManager::Instance()->IsOpenPopup(orchard::PopupKind::PopupShop));
}

TEST_F(HudFixture, TheDebugButtonIsBuiltOnlyInDevelopmentBuilds) {
#if ORCHARD_DEVELOPMENT
    EXPECT_TRUE(Find("DebugButton").ActiveInHierarchy());
#else
    EXPECT_EQ(engine::GetScenes().Find("DebugButton"), nullptr);
#endif
}

TEST_F(HudFixture, TouchesOnTheHudDoNotDropFruit) {
    harness.StepSeconds(1.0);
    const int drops = Game().Stats().drops;
    TapOn("RankingButton");
    TapOn("ScorePanel");
    harness.StepSeconds(0.5);
    EXPECT_EQ(Game().Stats().drops, drops);
}
