/*
 * Checks the portrait column that a window gives the game, from bare arithmetic up to rendered
 * frames. The first tests compute the column and map window points into it; the later ones run
 * whole scenes headless at several window sizes, then read pixels or element bounds back.
 * `GameInWindow` ties an engine to the designer data its scenes use, and the tests reach the
 * running engine through global accessors, so games are built one after another. Saved PNG frames
 * let a person look at the same pictures.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "gameplay/DesignerData.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/scene/InGameScene.h"
#include "sdk/mediation/AdFill.h"
#include "tests/common/EngineHarness.h"
#include "ui/PopupManager.h"
#include "ui/scene/TitleScene.h"

namespace {

using orchard::testing::EngineHarness;
using orchard::testing::ScreenOptions;

// The column is at most 9:16 of the height and centred, with the left margin rounded down. For
// 1280 x 720 the width is 720 * 9 / 16 = 405 and the left (1280 - 405) / 2 = 437.5, so 437. For
// 1920 x 1080 the width 607.5 becomes 608, leaving 656 on the left. A taller window such as 1080 x
// 2400 keeps its full width, 541 x 960 drops its one spare pixel, and an empty window gives an
// empty column.
TEST(WindowColumn, APhoneSeesItsWholeScreenAndAWiderWindowACentredPortraitColumn) {
    struct Case {
        int width, height;
        engine::WindowColumn column;
    };
    for (const Case& window : {Case{540, 960, {0, 540, 960}}, Case{1080, 1920, {0, 1080, 1920}}, Case{1080, 2400, {0, 1080, 2400}},
                               Case{1280, 720, {437, 405, 720}}, Case{1920, 1080, {656, 608, 1080}}, Case{541, 960, {0, 540, 960}},
                               Case{0, 0, {0, 0, 0}}}) {
        const engine::WindowColumn column = engine::ColumnOfWindow(window.width, window.height);
        EXPECT_EQ(column.left, window.column.left) << window.width << " x " << window.height;
        EXPECT_EQ(column.width, window.column.width) << window.width << " x " << window.height;
        EXPECT_EQ(column.height, window.column.height) << window.width << " x " << window.height;
    }
}

TEST(WindowColumn, PointsBesideTheColumnAreOffTheScreenAndASlidingFingerStopsAtItsEdge) {
    engine::Screen screen;
    screen.SetWindowSize(1280, 720);
    ASSERT_EQ(screen.Width(), 405);
    ASSERT_EQ(screen.Height(), 720);
    // The column spans window x from 437 to 437 + 405 = 842, so these two points lie half a pixel
    // outside either edge, and 437.5 below lands at 0.5 inside.
    EXPECT_FALSE(screen.WindowToScreen({436.5f, 300.0f}));
    EXPECT_FALSE(screen.WindowToScreen({842.5f, 300.0f}));
    const std::optional<engine::Vector2> inside = screen.WindowToScreen({437.5f, 300.0f});
    ASSERT_TRUE(inside);
    EXPECT_FLOAT_EQ(inside->x, 0.5f);
    EXPECT_FLOAT_EQ(screen.WindowToScreenClamped({10.0f, 300.0f}).x, 0.0f);
    // The right edge itself is already off the screen, so a clamped x has to stay strictly below
    // the width.
    EXPECT_LT(screen.WindowToScreenClamped({1270.0f, 300.0f}).x, 405.0f);
    EXPECT_FLOAT_EQ(screen.WindowToScreenClamped({1270.0f, 300.0f}).y, 300.0f);
}

/// A scene as the game builds it (the game scene unless told), on a headless engine whose window
/// is `width` x `height`.
class GameInWindow {
public:
    // The data is loaded and the ad fill fixed before the scene is built, so everything the scene
    // reads while loading is already settled. Both scenes are registered whichever one is loaded.
    GameInWindow(int width, int height, const char* scene = orchard::kInGameSceneName) : harness_(ScreenOptions(width, height)) {
        data_.Load();
        data_.adFillForRun = sdk::AdFill::NoFill;
        orchard::RegisterInGameScene(harness_.Scenes(), data_);
        orchard::RegisterTitleScene(harness_.Scenes(), data_);
        harness_.Scenes().LoadScene(scene);
    }
    GameInWindow(const GameInWindow&) = delete;
    GameInWindow& operator=(const GameInWindow&) = delete;
    // Members are destroyed in reverse order, so `data_` goes before `harness_`. Clearing the
    // scenes first keeps their objects from outliving the designer data they were built with.
    ~GameInWindow() { harness_.Scenes().DestroyAll(); }

    EngineHarness& Harness() { return harness_; }

private:
    EngineHarness harness_;
    orchard::DesignerData data_;
};

// The sum of the first three channels, 0 to 765, which makes the margins used below sums over
// three channels too.
int Brightness(const engine::Bitmap& frame, int x, int y) {
    const std::uint8_t* pixel = frame.PixelAt(x, y);
    return pixel[0] + pixel[1] + pixel[2];
}

// The share of pixels whose colour differs by more than a rounding's worth.
double ShareDiffering(const engine::Bitmap& a, const engine::Bitmap& b) {
    // Frames of different sizes count as wholly different, which also keeps the loop from reading
    // `b` outside its bounds.
    if (a.width != b.width || a.height != b.height) return 1.0;
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::uint8_t* p = a.PixelAt(x, y);
            const std::uint8_t* q = b.PixelAt(x, y);
            // The comparison is evaluated last and adds 0 or 1 per pixel. A pixel off by 4 in each
            // channel totals 12 and still counts as equal; 13 does not.
            differing += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 12;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(a.width) * a.height);
}

TEST(WindowColumn, ALandscapeWindowShowsTheGameInTheColumnWithDimmedSceneryBesideItThatPopupsLeaveAlone) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        GameInWindow game(width, height);
        game.Harness().StepSeconds(1.0);
        const engine::Screen& screen = engine::GetScreen();
        EXPECT_NEAR(screen.Width(), height * 9.0 / 16.0, 0.5) << size << ": a phone's shape, to the pixel";
        const int left = screen.ColumnLeft();
        const int right = left + screen.Width();
        // The frame covers the whole window, not just the column, so all sample positions below
        // are window coordinates.
        const engine::Bitmap playing = engine::GetGraphics().ReadPixels();
        ASSERT_EQ(playing.width, width);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("desktop_" + size + ".png"));
        // The scenery mirrors the backdrop at each edge, dimmed: beside the column it is darker
        // than the column's own edge, and it is there on both sides, top to bottom.
        const int inset = height / 18;
        for (const int y : {height / 12, height / 2, height - height / 12}) {
            EXPECT_LT(Brightness(playing, left - inset, y) + 60, Brightness(playing, left + inset, y)) << size << ", left, row " << y;
            // `right` is the first pixel past the column, so the last one inside is `right - 1`.
            EXPECT_LT(Brightness(playing, right + inset, y) + 60, Brightness(playing, right - 1 - inset, y)) << size << ", right, row " << y;
            EXPECT_GT(Brightness(playing, 20, y), 120) << size << ": the far left, row " << y << ", shows scenery, not black";
        }

        orchard::PopupManager::Instance()->OpenPopup(orchard::PopupKind::PopupSettings);
        game.Harness().StepSeconds(1.0);
        const engine::Bitmap paused = engine::GetGraphics().ReadPixels();
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("desktop_" + size + "_settings.png"));
        for (const int y : {height / 12, height / 2, height - height / 12}) {
            // Samples the middle of each side margin. Equality is exact, so the scenery must
            // neither dim nor animate during the second between the two frames.
            EXPECT_EQ(Brightness(paused, left / 2, y), Brightness(playing, left / 2, y)) << size << ": the popup's dim stays in the column";
            EXPECT_EQ(Brightness(paused, (right + width) / 2, y), Brightness(playing, (right + width) / 2, y)) << size;
        }
        // Proves that the dim was really drawn; without it, the equal margins above would also
        // pass if no popup had opened.
        EXPECT_LT(Brightness(paused, width / 2, height - 20), Brightness(playing, width / 2, height - 20)) << size << ": the popup dims the game";
    }
}

TEST(WindowColumn, TheTitleFitsALandscapeWindowWhole) {
    GameInWindow title(1280, 720, orchard::kTitleSceneName);
    title.Harness().StepFrames(2);
    EXPECT_TRUE(engine::GetGraphics().SaveFrame("title_1280x720.png"));
    // Bounds are compared with the column, 405 x 720 here, not with the 1280-wide window. Its
    // origin is 0, so width and height double as the right and top limits, with half a pixel
    // allowed for rounding.
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::GetScreen().Width()), static_cast<float>(engine::GetScreen().Height())};
    for (const char* name : {"TitleImage", "StartButton"}) {
        const engine::Object* element = engine::GetScenes().Find(name);
        ASSERT_NE(element, nullptr) << name;
        const engine::Rect bounds = element->GetComponent<engine::RectTransform>()->ScreenBounds();
        EXPECT_GE(bounds.x, screen.x - 0.5f) << name;
        EXPECT_GE(bounds.y, screen.y - 0.5f) << name;
        EXPECT_LE(bounds.x + bounds.width, screen.width + 0.5f) << name;
        EXPECT_LE(bounds.y + bounds.height, screen.height + 0.5f) << name;
    }
}

TEST(WindowColumn, AResizedWindowShowsWhatAFreshStartAtItsNewSizeShows) {
    // Frames, not seconds: the HUD's light breathes and the ring turns, so both runs must see
    // exactly the same moments.
    constexpr int kFramesEachSide = 60;
    struct Case {
        int fromWidth, fromHeight, toWidth, toHeight;
    };
    for (const Case& resize : {Case{1280, 720, 1920, 1080}, Case{1920, 1080, 540, 960}, Case{540, 960, 1280, 720}, Case{1280, 720, 540, 1200}}) {
        const std::string name = std::to_string(resize.fromWidth) + "x" + std::to_string(resize.fromHeight) + "_" +
                                 std::to_string(resize.toWidth) + "x" + std::to_string(resize.toHeight);
        // Declared outside the block so the picture survives the first game, which must be gone
        // before the second engine starts.
        engine::Bitmap resized;
        {
            GameInWindow game(resize.fromWidth, resize.fromHeight);
            game.Harness().StepFrames(kFramesEachSide);
            EXPECT_TRUE(engine::GetGraphics().SaveFrame("desktop_resized_" + name + "_before.png"));
            game.Harness().Engine().ResizeWindow(resize.toWidth, resize.toHeight);
            game.Harness().StepFrames(kFramesEachSide);
            resized = engine::GetGraphics().ReadPixels();
            EXPECT_TRUE(engine::GetGraphics().SaveFrame("desktop_resized_" + name + ".png"));
        }
        GameInWindow fresh(resize.toWidth, resize.toHeight);
        // As many frames as the resized run had in total, 60 before and 60 after the resize, so
        // animations stand at the same moment.
        fresh.Harness().StepFrames(2 * kFramesEachSide);
        const engine::Bitmap started = engine::GetGraphics().ReadPixels();
        // A column whose exact width has a half (1080 high: 607.5) is rounded, which moves what
        // the safe area's fractions place by up to half a pixel; anything that failed to follow
        // the new size would differ over far more (the HUD's score panel alone is 3 %).
        EXPECT_LT(ShareDiffering(resized, started), 0.015) << name;
    }
}

}  // namespace
