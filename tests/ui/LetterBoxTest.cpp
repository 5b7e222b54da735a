/*
 * Checks the letterbox bars on a tall 1080x2400 screen, partly by their anchored positions and
 * partly by the brightness of drawn pixels. The first test asks for a slide outside the last
 * chance sequence and expects no movement. The second moves the top bar into view by hand and
 * probes around its edge to see which way it hangs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/gameplay/InGameFixture.h"
#include "ui/LetterBox.h"

namespace {

class LetterBoxFixture : public orchard::testing::InGameFixture {
protected:
    LetterBoxFixture() : InGameFixture(orchard::testing::ScreenOptions(1080, 2400)) {}

    /// How bright the screen is at a pixel counted from the top, 0 to 765.
    static int BrightnessAt(float x, float fromTop) {
        // ReadPixels counts rows from the bottom, so the row is turned over: 5 from the top
        // becomes y = 2400 - 5 - 1 = 2394.
        const engine::Bitmap pixel = engine::GetGraphics().ReadPixels(engine::Rect{x, 2400.0f - fromTop - 1.0f, 1, 1});
        return pixel.rgba[0] + pixel.rgba[1] + pixel.rgba[2];
    }

    static engine::Vector2 BarAt(const char* name) {
        return engine::GetScenes().Find(name)->GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
    static orchard::LetterBox& Bars() { return *engine::GetScenes().Find("LetterBox")->GetComponent<orchard::LetterBox>(); }
};

}  // namespace

TEST_F(LetterBoxFixture, BarsRestOffScreenAndWaitForTheLastChanceSequence) {
    EXPECT_EQ(BarAt("TopBar"), (engine::Vector2{0.0f, orchard::LetterBox::kTopRestY}));
    EXPECT_EQ(BarAt("BottomBar"), (engine::Vector2{0.0f, orchard::LetterBox::kBottomRestY}));
    // The sequence must be off here, or the bars would have a reason to slide.
    ASSERT_FALSE(Game().LastChanceSequenceFlag());
    Bars().LetterboxIn(0.5f, std::nullopt);
    // Twice the half second asked for, so a slide that did start would show in the positions.
    harness.StepSeconds(1.0);
    EXPECT_EQ(BarAt("TopBar"), (engine::Vector2{0.0f, orchard::LetterBox::kTopRestY})) << "no slide outside the sequence";
    EXPECT_EQ(BarAt("BottomBar"), (engine::Vector2{0.0f, orchard::LetterBox::kBottomRestY}));
}

// The top bar is the bottom one turned over: it rests above a tall screen, and lies above the
// edge that slides to the box, its trim along that edge.
TEST_F(LetterBoxFixture, TheTopBarRestsAboveTheScreenAndHangsFromItsInnerEdge) {
    // A limit on the sum of red, green and blue, which puts it at an average of 40 per channel.
    constexpr int kDark = 120;
    EXPECT_GT(BrightnessAt(540, 5), kDark) << "no bar over the top of a 1080x2400 screen";
    auto* top = engine::GetScenes().Find("TopBar")->GetComponent<engine::RectTransform>();
    // Puts the bar's inner edge halfway down the screen, leaving room to probe on both sides; the
    // frame stepped next draws it there.
    top->SetAnchoredPosition({0.0f, 1200.0f});
    harness.StepFrames(1);
    EXPECT_LT(BrightnessAt(540, 1200 - 300), kDark) << "the bar lies above its edge";
    EXPECT_GT(BrightnessAt(540, 1200 + 40), kDark) << "nothing below it";
    int brightest = 0;
    // Scans the 39 rows just above the edge, 1199 up to 1161 from the top, and keeps the
    // brightest, so the trim need not sit on one exact row.
    for (int up = 1; up < 40; ++up) brightest = std::max(brightest, BrightnessAt(540, 1200.0f - static_cast<float>(up)));
    EXPECT_GT(brightest, 500) << "the gold trim runs along the edge towards the box";
}
