#pragma once

#include "tests/window/GameWindow.h"
#include "tests/window/WindowLook.h"

/// How each of the game's screens shows in a look at its window, and the steps a player takes
/// through the ones that several tests pass.
namespace orchard::testing::screens {

/// Below this mean brightness an area is dark: an ad's backdrop, the letter box's bars.
inline constexpr float kDark = 40.0f;
/// Above it an area is the bright sky of play.
inline constexpr float kBright = 150.0f;

// Popups, each told by its panel's place and size.
[[nodiscard]] bool ShowsSettings(const WindowLook& look);
[[nodiscard]] bool ShowsDebug(const WindowLook& look);
[[nodiscard]] bool ShowsShop(const WindowLook& look);
[[nodiscard]] bool ShowsRanking(const WindowLook& look);
/// The alert asking a question, such as whether to buy a skin.
[[nodiscard]] bool ShowsQuestion(const WindowLook& look);
[[nodiscard]] bool ShowsLastChance(const WindowLook& look);
[[nodiscard]] bool ShowsGameover(const WindowLook& look);
[[nodiscard]] bool ShowsNetworkStatus(const WindowLook& look);

/// A full-screen ad: its dark backdrop reaches the foot of the screen, where play has the HUD.
[[nodiscard]] bool ShowsAd(const WindowLook& look);
/// The yellow plate of a rewarded ad's countdown, shown until the reward is earned.
[[nodiscard]] bool ShowsRewardCountdown(const WindowLook& look);
/// The bars of the last chance's sequence: dark over the sky, and no ad behind them.
[[nodiscard]] bool ShowsLetterBox(const WindowLook& look);
/// The game service's own screen of leaderboards: dark from edge to edge, its green close button
/// at the foot.
[[nodiscard]] bool ShowsLeaderboards(const WindowLook& look);

/// Watches the rewarded video that has just been asked for to its end and closes it; false, as
/// `GameWindow::WaitFor` fails, when it does not come or does not end.
bool WatchRewardedVideo(GameWindow& game);

}  // namespace orchard::testing::screens
