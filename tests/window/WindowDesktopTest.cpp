#include <gtest/gtest.h>

#include "tests/window/GameLayout.h"
#include "tests/window/GameScreens.h"
#include "tests/window/GameWindow.h"

namespace orchard::testing {
namespace {

using screens::ShowsSettings;

// Bands of a whole-window look, in the column's reference units, beside the column and inside
// its edges: the sides show the orchard's scenery, dimmer than the game's own backdrop.
struct Sides {
    Area left, right, columnLeftEdge, columnRightEdge, leftSky, leftGrass;
};

Sides SidesOf(const engine::PixelRect& column) {
    const float unitsPerPixel = 1080.0f / static_cast<float>(column.width);
    const float columnLeft = static_cast<float>(column.x) * unitsPerPixel;
    const float columnRight = columnLeft + 1080.0f;
    const float bottom = 1920.0f;
    // Clear of the shade the column casts, and of the HUD inside the column's edges.
    return {{columnLeft - 300.0f, 300.0f, columnLeft - 200.0f, 1300.0f}, {columnRight + 200.0f, 300.0f, columnRight + 300.0f, 1300.0f},
            {0.0f + columnLeft, 300.0f, columnLeft + 40.0f, 1300.0f},    {columnRight - 40.0f, 300.0f, columnRight, 1300.0f},
            {columnLeft - 300.0f, 100.0f, columnLeft - 200.0f, 300.0f},  {columnLeft - 300.0f, bottom - 300.0f, columnLeft - 200.0f, bottom - 100.0f}};
}

void ExpectSceneryBeside(const WindowLook& whole, const engine::PixelRect& column) {
    const Sides sides = SidesOf(column);
    EXPECT_GT(whole.Brightness(sides.left), 60.0f) << "the left side shows scenery, not black";
    EXPECT_GT(whole.Brightness(sides.right), 60.0f) << "the right side shows scenery, not black";
    EXPECT_LT(whole.Brightness(sides.left), whole.Brightness(sides.columnLeftEdge) - 20.0f) << "dimmer than the game";
    EXPECT_LT(whole.Brightness(sides.right), whole.Brightness(sides.columnRightEdge) - 20.0f) << "dimmer than the game";
    EXPECT_GT(std::abs(whole.Brightness(sides.leftSky) - whole.Brightness(sides.leftGrass)), 10.0f) << "sky above, hills below";
}

// A landscape window keeps the game a portrait column in its middle, the box and the HUD inside
// it, with the orchard going on, dimmed, at its sides; a tap on a side drops nothing.
TEST(WindowDesktop, ALandscapeWindowShowsTheGameAsAColumnWithSceneryOnItsSides) {
    GameWindow game({}, {1280, 720});
    EXPECT_EQ(game.ColumnInWindow(), (engine::PixelRect{437, 0, 405, 720}));
    ExpectSceneryBeside(game.LookAtWholeWindow(), game.ColumnInWindow());
    EXPECT_TRUE(game.LookAtWholeWindow().Save("window_desktop_1280x720.png"));

    // Beside the box, at its floor, on either side of the column.
    game.Tap({-200.0f, 1400.0f});
    game.Tap({1280.0f, 1400.0f});
    EXPECT_EQ(game.Close().value("drops", -1), 0);
}

// Escape pauses with the settings and closes them again, as their close button does.
TEST(WindowDesktop, EscapeOpensTheSettingsAndClosesThem) {
    GameWindow game;
    const WindowLook playing = game.Look();
    game.PressKey("Escape");
    ASSERT_TRUE(game.WaitFor("the settings after Escape", ShowsSettings));
    game.PressKey("Escape");
    ASSERT_TRUE(game.WaitFor("the game after a second Escape", [&](const WindowLook& look) {
        return !ShowsSettings(look) && ChangedShare(playing, look, layout::kLeftMargin) < 0.02f;
    }));
    EXPECT_EQ(game.Close().value("drops", -1), 0);
}

// A window dragged to another size lays the game out again in its new column.
TEST(WindowDesktop, AResizedWindowLaysTheGameOutInItsNewColumn) {
    GameWindow game({}, {1280, 720});
    EXPECT_TRUE(game.LookAtWholeWindow().Save("window_desktop_resized_1280x720_960x540_before.png"));
    ASSERT_TRUE(game.Resize({960, 540}));
    EXPECT_EQ(game.ColumnInWindow(), (engine::PixelRect{328, 0, 304, 540}));
    ExpectSceneryBeside(game.LookAtWholeWindow(), game.ColumnInWindow());
    EXPECT_TRUE(game.LookAtWholeWindow().Save("window_desktop_resized_1280x720_960x540.png"));
    // The settings still open from their button where the new layout puts it.
    game.Tap(layout::kSettingsButton);
    EXPECT_TRUE(game.WaitFor("the settings in the resized window", ShowsSettings));
    game.Close();
}

// A window moved and resized is kept where it was as the game quits, and the next run on the
// same data folder opens there, at the size its command line asks for.
TEST(WindowDesktop, TheNextRunOpensTheWindowWhereTheLastOneClosed) {
    GameWindow first({}, {1280, 720});
    ASSERT_TRUE(first.Resize({800, 450}));
    ASSERT_TRUE(first.Move(200, 150));
    first.Close();
    const nlohmann::json kept = nlohmann::json::parse(FileText(first.DataFolder() / "window.json"), nullptr, false);
    EXPECT_EQ(kept, (nlohmann::json{{"x", 200}, {"y", 150}, {"width", 800}, {"height", 450}})) << kept.dump();

    // The later options win: the first run's folder, and a size of its own.
    GameWindow next({"--data-dir", first.DataFolder().string(), "--size", "640x360"}, {1280, 720});
    EXPECT_EQ(next.Placement(), (engine::PixelRect{200, 150, 640, 360}));
    next.Close();
}

}  // namespace
}  // namespace orchard::testing
