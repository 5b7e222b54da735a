/*
 * Checks that a window's place survives from one run to the next and that it ends up visible on
 * its display. The first two tests go through the real file in a fresh folder, by saving and
 * loading or by writing the file directly. The last one calls only the fitting arithmetic, with no
 * file involved.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "app/WindowMemory.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"

namespace {

using engine::WindowPlacement;

TEST(WindowMemory, KeepsWhereTheWindowWasAndReadsItBack) {
    const orchard::testing::TemporaryFolder folder;
    EXPECT_FALSE(orchard::LoadWindowPlacement(folder.Path())) << "a first run has nothing kept";
    // A negative x is a valid place, as on a display left of the first, so it has to come back
    // unchanged.
    ASSERT_TRUE(orchard::SaveWindowPlacement(folder.Path(), {-300, 40, 1280, 720}));
    EXPECT_EQ(orchard::LoadWindowPlacement(folder.Path()), (WindowPlacement{-300, 40, 1280, 720}));
    ASSERT_TRUE(orchard::SaveWindowPlacement(folder.Path(), {10, 20, 540, 960}));
    EXPECT_EQ(orchard::LoadWindowPlacement(folder.Path()), (WindowPlacement{10, 20, 540, 960})) << "a later save replaces it";
}

// The file sits in the player's folder, where anything may have been written over it: what is not
// four whole numbers in range opens the window centred and says so once.
TEST(WindowMemory, AFileThatHoldsNoPlaceIsRefusedWithOneLine) {
    const orchard::testing::TemporaryFolder folder;
    for (const std::string text : {R"({"x": 1, "y": 2, "width": 540})", R"({"x": 1, "y": 2, "width": 540.5, "height": 960})",
                                   R"({"x": 1, "y": 2, "width": 0, "height": 960})", R"({"x": 1, "y": 2, "width": 540, "height": 9000})",
                                   R"({"x": 1e9, "y": 2, "width": 540, "height": 960})", R"({"x": "1", "y": 2, "width": 540, "height": 960})",
                                   R"([1, 2, 540, 960])", "not json"}) {
        // The stream is a temporary, so the text is flushed and the file closed at the end of this
        // statement, before the load reads it.
        std::ofstream(orchard::WindowMemoryFile(folder.Path())) << text;
        // A new capture for each text starts its counts at zero, so the check below sees one
        // load's lines.
        const orchard::testing::LogCapture log;
        EXPECT_FALSE(orchard::LoadWindowPlacement(folder.Path())) << text;
        EXPECT_EQ(log.Warnings().size() + log.Errors().size(), 1u) << text;
    }
}

TEST(WindowPlacement, AWindowIsMovedAndShrunkOntoItsDisplay) {
    const WindowPlacement display{0, 0, 1920, 1050};
    struct Case {
        WindowPlacement wanted, placed;
    };
    // Size is cut first, then position: 1700 + 540 passes 1920, so x becomes 1920 - 540 = 1380,
    // and a height of 1920 is cut to 1050, which leaves y only 0.
    for (const Case& window : {Case{{100, 80, 540, 960}, {100, 80, 540, 960}}, Case{{1700, 80, 540, 960}, {1380, 80, 540, 960}},
                               Case{{-400, -50, 540, 960}, {0, 0, 540, 960}}, Case{{100, 200, 1080, 1920}, {100, 0, 1080, 1050}},
                               Case{{3000, 3000, 4000, 3000}, {0, 0, 1920, 1050}}}) {
        EXPECT_EQ(engine::FitOnDisplay(window.wanted, display), window.placed) << window.wanted.x << ", " << window.wanted.y;
    }
    // The window spans x from -1800 to -1260, inside the display's -1920 to 0, so it stays;
    // holding x to 0 or more would move it to another display.
    EXPECT_EQ(engine::FitOnDisplay({-1800, 100, 540, 960}, {-1920, 0, 1920, 1080}), (WindowPlacement{-1800, 100, 540, 960})) << "a display left of the first";
}

}  // namespace
