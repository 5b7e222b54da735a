#include <gtest/gtest.h>

#include "tests/window/GameLayout.h"
#include "tests/window/GameScreens.h"
#include "tests/window/GameWindow.h"

namespace orchard::testing {
namespace {

using screens::ShowsSettings;

// The HUD's settings button opens the settings over a dimmed game, and both its close button and
// its play button close it again, leaving the game as bright as before.
TEST(WindowSettings, OpensFromTheHudAndClosesWithCloseOrPlay) {
    GameWindow game;
    const WindowLook playing = game.Look();
    ASSERT_FALSE(ShowsSettings(playing));
    const std::pair<const char*, Spot> closers[] = {{"close", layout::kSettingsClose}, {"play", layout::kSettingsPlay}};
    for (const auto& [name, closer] : closers) {
        SCOPED_TRACE(name);
        game.Tap(layout::kSettingsButton);
        const std::optional<WindowLook> open = game.WaitFor("the settings", ShowsSettings);
        ASSERT_TRUE(open);
        EXPECT_LT(open->Brightness(layout::kLeftMargin), 0.6f * playing.Brightness(layout::kLeftMargin));
        game.Tap(closer);
        ASSERT_TRUE(game.WaitFor("the game without the settings", [&](const WindowLook& look) {
            return !ShowsSettings(look) && ChangedShare(playing, look, layout::kLeftMargin) < 0.02f;
        }));
    }
    EXPECT_EQ(game.Close().value("drops", -1), 0);
}

// Picking Arabic in the settings' language list (scrolled to its end with the pointer) redraws
// the popup at once: the title and labels are new words, and each row reads from the right, its
// icon moved across to the right-hand end.
TEST(WindowSettings, PickingArabicRedrawsTheLabelsFromTheRight) {
    GameWindow game;
    game.Tap(layout::kSettingsButton);
    const std::optional<WindowLook> english = game.WaitFor("the settings", ShowsSettings);
    ASSERT_TRUE(english);
    game.SaveLook("settings_English");
    ASSERT_GT(english->Share(layout::kMusicIcon, IsInk), 0.05f);
    ASSERT_LT(english->Share(layout::kMusicIconRightToLeft, IsInk), 0.01f);

    game.Tap(layout::kLanguageField);
    // Arabic is the first of the last seven languages, which the list shows once it is at its
    // end: three drags take it further than its length, and it stops there.
    for (int drag = 0; drag < 3; ++drag) game.Drag(layout::kListLowerEnd, layout::kListUpperEnd);
    ASSERT_TRUE(game.WaitForStill("the language list at rest", layout::kLanguageList));
    game.Tap(layout::kFirstListedLanguage);
    const std::optional<WindowLook> arabic = game.WaitFor("the settings in Arabic", [](const WindowLook& look) {
        return ShowsSettings(look) && look.Share(layout::kMusicIconRightToLeft, IsInk) > 0.05f && look.Share(layout::kMusicIcon, IsInk) < 0.01f;
    });
    ASSERT_TRUE(arabic);
    game.SaveLook("settings_Arabic");
    EXPECT_GT(ChangedShare(*english, *arabic, layout::kSettingsTitle), 0.1f);
    EXPECT_GT(ChangedShare(*english, *arabic, layout::kMusicLabel), 0.1f);
    game.Close();
}

}  // namespace
}  // namespace orchard::testing
