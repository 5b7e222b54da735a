#include <gtest/gtest.h>

#include "tests/window/GameLayout.h"
#include "tests/window/GameScreens.h"
#include "tests/window/GameWindow.h"

namespace orchard::testing {
namespace {

using namespace screens;

/// Drops fruit in the middle of the box, one a reload, until the pile stands over the deadline
/// long enough to lose and the last chance is offered.
std::optional<WindowLook> PlayToALoss(GameWindow& game) {
    constexpr int kMostDrops = 60;
    constexpr auto kReload = std::chrono::milliseconds(700);
    for (int drop = 0; drop < kMostDrops; ++drop) {
        game.Tap(layout::kBoxMiddle);
        if (std::optional<WindowLook> look = game.LookFor(ShowsLastChance, kReload)) return look;
    }
    return game.WaitFor("the last chance after a loss", ShowsLastChance);
}

// Declining the last chance plays the game over; its restart empties the box for a new game,
// and the summary counts the one loss and the one game.
TEST(WindowGameEnd, NoThanksEndsTheGameAndRestartEmptiesTheBox) {
    // No ads: the new game the restart starts shows no interstitial over the box. The box is
    // empty as the first game starts, with the hint on aiming over its upper half.
    GameWindow game({"--ads", "nofill"});
    const WindowLook empty = game.Look();
    ASSERT_TRUE(PlayToALoss(game));
    game.SaveLook("lastchance");
    ASSERT_TRUE(game.TapAway("the last chance declined", layout::kLastChanceNoThanks, ShowsLastChance));
    ASSERT_TRUE(game.WaitFor("the game over", ShowsGameover));
    game.SaveLook("gameover");
    ASSERT_TRUE(game.TapAway("the game over closed", layout::kGameoverRestart, ShowsGameover));
    ASSERT_TRUE(game.WaitFor("an empty box after the restart", [&](const WindowLook& look) { return ChangedShare(empty, look, layout::kBoxBelowTheHint) < 0.01f; }));
    const nlohmann::json summary = game.Close();
    EXPECT_EQ(summary.value("losses", -1), 1);
    EXPECT_EQ(summary.value("games", -1), 1);
    EXPECT_EQ(summary.value("last_chances", -1), 0);
    EXPECT_EQ(summary.value("fruits", -1), 0);
    EXPECT_EQ(summary.value("score", -1), 0);
    EXPECT_GE(summary.value("drops", -1), 10);
}

// Watching the last chance's video to its end and closing it brings the letter box; a tap on a
// fruit in the box takes that fruit away, the bars leave and play goes on without a game over.
TEST(WindowGameEnd, WatchingTheVideoLetsAPickedFruitGoAndPlayGoOn) {
    GameWindow game;
    ASSERT_TRUE(PlayToALoss(game));
    ASSERT_TRUE(game.TapAway("the last chance taken", layout::kLastChanceWatch, ShowsLastChance));
    ASSERT_TRUE(WatchRewardedVideo(game));
    ASSERT_TRUE(game.WaitFor("the letter box", ShowsLetterBox));
    game.SaveLook("lastchance_pick");
    game.Tap(layout::kLowestInTheMiddle);
    ASSERT_TRUE(game.WaitFor("play again", [](const WindowLook& look) {
        return look.Brightness(layout::kLetterBoxTop) > kBright && !ShowsLastChance(look) && !ShowsGameover(look);
    }));
    const nlohmann::json summary = game.Close();
    EXPECT_EQ(summary.value("losses", -1), 1);
    EXPECT_EQ(summary.value("last_chances", -1), 1);
    EXPECT_EQ(summary.value("rewarded", -1), 1);
    EXPECT_EQ(summary.value("games", -1), 0);
}

// A video that cannot be shown turns the last chance into the message that the network failed,
// whose retry starts a new game on an empty box; the chance is spent and nothing was watched.
TEST(WindowGameEnd, AVideoThatFailsTellsOfTheNetworkAndItsRetryStartsANewGame) {
    GameWindow game({"--ads", "fail"});
    const WindowLook empty = game.Look();
    ASSERT_TRUE(PlayToALoss(game));
    ASSERT_TRUE(game.TapAway("the last chance taken", layout::kLastChanceWatch, ShowsLastChance));
    ASSERT_TRUE(game.WaitFor("the network status", ShowsNetworkStatus));
    game.SaveLook("networkstatus");
    ASSERT_TRUE(game.TapAway("the network status closed", layout::kNetworkStatusRetry, ShowsNetworkStatus));
    ASSERT_TRUE(game.WaitFor("an empty box after the retry", [&](const WindowLook& look) { return ChangedShare(empty, look, layout::kBoxBelowTheHint) < 0.01f; }));
    const nlohmann::json summary = game.Close();
    EXPECT_EQ(summary.value("losses", -1), 1);
    EXPECT_EQ(summary.value("last_chances", -1), 0);
    EXPECT_EQ(summary.value("rewarded", -1), 0);
    EXPECT_EQ(summary.value("fruits", -1), 0);
}

}  // namespace
}  // namespace orchard::testing
