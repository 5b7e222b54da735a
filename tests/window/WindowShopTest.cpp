#include <gtest/gtest.h>

#include "tests/window/GameLayout.h"
#include "tests/window/GameScreens.h"
#include "tests/window/GameWindow.h"

namespace orchard::testing {
namespace {

using namespace screens;

constexpr float kPlate = 0.15f;
constexpr float kNoPlate = 0.05f;

/// A card whose skin is owned but not worn offers the orange button to equip it.
bool OffersEquip(const WindowLook& look, const Area& button) { return look.Share(button, IsButtonOrange) > kPlate; }

// Two free-coin videos watched from the shop pay the glasses skin's price; it is bought after the
// shop asks, and the card then offers to equip it. Equipping it moves the equipped mark from the
// classic card and dresses the next fruit and the ring of evolution in glasses. The balance and
// the skin are what the game ends with.
TEST(WindowShop, CoinsFromVideosBuyASkinAndEquippingItDressesTheFruit) {
    GameWindow game;
    const WindowLook classic = game.Look();
    game.Tap(layout::kShopButton);
    const std::optional<WindowLook> shop = game.WaitFor("the shop", ShowsShop);
    ASSERT_TRUE(shop);
    EXPECT_GT(shop->Share(layout::kGlassesCardButtonArea, IsButtonGreen), kPlate) << "an unowned skin offers to buy it";
    EXPECT_LT(shop->Share(layout::kClassicCardButtonArea, IsButtonOrange), kNoPlate) << "the classic skin is worn";

    for (int video = 0; video < 2; ++video) {
        SCOPED_TRACE(video);
        ASSERT_TRUE(game.TapAway("the free coins asked for", layout::kShopFreeCoins, ShowsShop));
        ASSERT_TRUE(WatchRewardedVideo(game));
        ASSERT_TRUE(game.WaitFor("the shop after the video", ShowsShop));
    }

    ASSERT_TRUE(game.TapAway("the question whether to buy", layout::kGlassesCardButton, [](const WindowLook& look) { return !ShowsQuestion(look); }));
    ASSERT_TRUE(game.TapAway("the purchase", layout::kAlertYes, ShowsQuestion));
    const std::optional<WindowLook> bought = game.WaitFor("the glasses owned", [](const WindowLook& look) {
        return ShowsShop(look) && OffersEquip(look, layout::kGlassesCardButtonArea);
    });
    ASSERT_TRUE(bought);
    game.SaveLook("shop_bought");
    EXPECT_LT(bought->Share(layout::kClassicCardButtonArea, IsButtonOrange), kNoPlate) << "buying does not equip";

    game.Tap(layout::kGlassesCardButton);
    ASSERT_TRUE(game.WaitFor("the glasses equipped", [](const WindowLook& look) {
        return ShowsShop(look) && OffersEquip(look, layout::kClassicCardButtonArea) && !OffersEquip(look, layout::kGlassesCardButtonArea);
    }));
    game.SaveLook("shop_equipped");

    ASSERT_TRUE(game.TapAway("the shop closed", layout::kShopClose, ShowsShop));
    ASSERT_TRUE(game.WaitFor("the fruit in glasses", [&](const WindowLook& look) {
        return !ShowsShop(look) && ChangedShare(classic, look, layout::kNextFruit) > 0.05f && ChangedShare(classic, look, layout::kEvolutionRing) > 0.01f;
    }));
    game.SaveLook("dressed");
    const nlohmann::json summary = game.Close();
    EXPECT_EQ(summary.value("rewarded", -1), 2);
    EXPECT_EQ(summary.value("coins", -1), 0) << "two claims of 500 paid for the 1000 the glasses cost";
    EXPECT_EQ(summary.value("skin", -1), 1);
}

}  // namespace
}  // namespace orchard::testing
