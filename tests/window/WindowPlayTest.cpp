#include <gtest/gtest.h>

#include "tests/window/GameLayout.h"
#include "tests/window/GameWindow.h"

namespace orchard::testing {
namespace {

// A fruit is aimed by where the finger moves to, not where it went down: pressed on the left of
// the box, moved across and let go on the right, it lands on the right of the floor.
TEST(WindowPlay, AFruitFallsWhereTheFingerIsLetGo) {
    GameWindow game;
    const WindowLook empty = game.Look();
    game.Drag({300.0f, 1000.0f}, {780.0f, 1000.0f});
    const std::optional<WindowLook> landed =
        game.WaitFor("a fruit on the floor", [&](const WindowLook& look) { return ChangedShare(empty, look, layout::kFloorBand) > 0.02f; });
    ASSERT_TRUE(landed);
    const std::optional<Spot> fruit = ChangedCentre(empty, *landed, layout::kFloorBand);
    ASSERT_TRUE(fruit);
    EXPECT_GT(fruit->x, 700.0f);
    const nlohmann::json summary = game.Close();
    EXPECT_EQ(summary.value("drops", -1), 1);
    EXPECT_EQ(summary.value("fruits", -1), 1);
}

}  // namespace
}  // namespace orchard::testing
