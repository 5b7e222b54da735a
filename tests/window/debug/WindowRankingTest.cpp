#include <gtest/gtest.h>

#include "tests/window/GameLayout.h"
#include "tests/window/GameScreens.h"
#include "tests/window/GameWindow.h"

namespace orchard::testing {
namespace {

using namespace screens;

// The HUD's trophy brings up the game service's leaderboards over the game, which goes to the
// background as on a phone: closing them brings it back under the settings, its pause screen.
// The debug tools' ranking button opens the game's own ranking popup in their place, and its
// close button brings the tools back.
TEST(WindowRanking, TheLeaderboardsAndTheRankingOpenFromTheirButtonsAndCloseFromTheirs) {
    GameWindow game;
    game.Tap(layout::kRankingButton);
    ASSERT_TRUE(game.WaitFor("the service's leaderboards", ShowsLeaderboards));
    ASSERT_TRUE(game.TapAway("the leaderboards closed", layout::kLeaderboardsClose, ShowsLeaderboards));
    ASSERT_TRUE(game.WaitFor("the settings as the game comes back", ShowsSettings));
    ASSERT_TRUE(game.TapAway("the settings closed", layout::kSettingsPlay, ShowsSettings));

    game.Tap(layout::kDebugButton);
    ASSERT_TRUE(game.WaitFor("the debug tools", ShowsDebug));
    ASSERT_TRUE(game.TapAway("the debug tools' ranking button", layout::kDebugRanking, ShowsDebug));
    ASSERT_TRUE(game.WaitFor("the ranking", ShowsRanking));
    game.SaveLook("ranking");
    ASSERT_TRUE(game.TapAway("the ranking closed", layout::kRankingClose, ShowsRanking));
    ASSERT_TRUE(game.WaitFor("the debug tools again", ShowsDebug));
    ASSERT_TRUE(game.TapAway("the debug tools closed", layout::kDebugClose, ShowsDebug));
    EXPECT_EQ(game.Close().value("drops", -1), 0) << "no tap on a popup reached the box";
}

}  // namespace
}  // namespace orchard::testing
