/*
 * Tells which screen is up from the colours in fixed areas of a single look. Popups go by their
 * frames, the other screens by brightness and shares of a colour. The functions keep no state, so
 * `GameWindow` can poll them until one holds or its patience ends.
 */
#include "tests/window/GameScreens.h"

#include "tests/window/GameLayout.h"

namespace orchard::testing::screens {

bool ShowsSettings(const WindowLook& look) { return ShowsPanel(look, layout::kSettingsFrame); }
bool ShowsDebug(const WindowLook& look) { return ShowsPanel(look, layout::kDebugFrame); }
bool ShowsShop(const WindowLook& look) { return ShowsPanel(look, layout::kShopFrame); }
bool ShowsRanking(const WindowLook& look) { return ShowsPanel(look, layout::kRankingFrame); }
bool ShowsQuestion(const WindowLook& look) { return ShowsPanel(look, layout::kAlertFrame); }
bool ShowsLastChance(const WindowLook& look) { return ShowsPanel(look, layout::kLastChanceFrame); }
bool ShowsGameover(const WindowLook& look) { return ShowsPanel(look, layout::kGameoverFrame); }
bool ShowsNetworkStatus(const WindowLook& look) { return ShowsPanel(look, layout::kNetworkStatusFrame); }

bool ShowsAd(const WindowLook& look) { return look.Brightness(layout::kAdFoot) < kDark; }

bool ShowsRewardCountdown(const WindowLook& look) {
    // Yellow here is strong red and green with blue well below: 250, 200, 60 passes, while white
    // fails on its blue. The plate must fill over half the area.
    return ShowsAd(look) && look.Share(layout::kRewardCountdown, [](Rgb c) { return c.r >= 240 && c.g >= 180 && c.b <= 190 && c.r - c.b >= 60; }) > 0.5f;
}

// An ad can darken the top as well, so the foot of the screen decides between them.
bool ShowsLetterBox(const WindowLook& look) { return look.Brightness(layout::kLetterBoxTop) < kDark && !ShowsAd(look); }

bool ShowsLeaderboards(const WindowLook& look) {
    return look.Brightness(layout::kLeftMargin) < kDark && look.Share(layout::kLeaderboardsCloseArea, IsButtonGreen) > 0.5f;
}

bool WatchRewardedVideo(GameWindow& game) {
    if (!game.WaitFor("the rewarded video", ShowsRewardCountdown)) return false;
    // The countdown must have been seen first, or an ad that had not drawn its plate yet would
    // pass for one already earned.
    if (!game.WaitFor("the reward earned", [](const WindowLook& look) { return ShowsAd(look) && !ShowsRewardCountdown(look); })) return false;
    return game.TapAway("the rewarded video closed", layout::kAdClose, ShowsAd);
}

}  // namespace orchard::testing::screens
