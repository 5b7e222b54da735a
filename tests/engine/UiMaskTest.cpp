#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/UiScene.h"

namespace orchard::testing {
namespace {

using engine::Vector2;

class UiMaskTest : public UiScene {
protected:
    /// A mask 400 canvas units (200 pixels) wide at the canvas's centre, over a red strip twice as
    /// wide as the screen.
    UiMaskTest() {
        engine::RectTransform& window = Element("window");
        window.SetSizeDelta({400, 400});
        mask = &window.GetObject().AddComponent<engine::RectMask>();
        strip = &Panel("strip", {2400, 100}, {0, 0}, {1, 0, 0, 1}, &window.GetTransform());
    }

    [[nodiscard]] bool RedAt(Vector2 point) {
        const auto [r, g, b] = PixelAt(point);
        return r == 255 && g == 0 && b == 0;
    }

    engine::RectMask* mask = nullptr;
    engine::Image* strip = nullptr;
};

TEST_F(UiMaskTest, AMaskClipsDrawingAndTouchesBelowItToItsRectangle) {
    harness.StepFrames(1);
    EXPECT_TRUE(RedAt({171, 480}));
    EXPECT_TRUE(RedAt({368, 480}));
    EXPECT_FALSE(RedAt({168, 480}));
    EXPECT_FALSE(RedAt({372, 480}));
    EXPECT_EQ(engine::GetUi().HitTest({270, 480}), strip);
    EXPECT_EQ(engine::GetUi().HitTest({100, 480}), nullptr) << "the strip's clipped part catches nothing";

    mask->SetEnabled(false);
    harness.StepFrames(1);
    EXPECT_TRUE(RedAt({100, 480}));
    EXPECT_EQ(engine::GetUi().HitTest({100, 480}), strip);
}

TEST_F(UiMaskTest, NestedMasksClipToTheirOverlapAndTheClipEndsWithTheMask) {
    // An inner mask shifted 100 pixels right leaves only the 100 pixels both share.
    engine::RectTransform& inner = Element("inner", &mask->GetTransform());
    inner.SetSizeDelta({400, 400});
    inner.SetAnchoredPosition({200, 0});
    inner.GetObject().AddComponent<engine::RectMask>();
    strip->GetTransform().SetParent(&inner.GetTransform());
    // On a canvas drawn first, outside every mask; the masked strip is the last thing drawn.
    auto& back = harness.Spawn<engine::Canvas>("back");
    back.SetSortingOrder(-1);
    Panel("first", {100, 100}, {-400, 300}, {1, 0, 0, 1}, &back.GetTransform());
    harness.StepFrames(2);
    EXPECT_FALSE(RedAt({200, 480}));
    EXPECT_TRUE(RedAt({290, 480}));
    EXPECT_TRUE(RedAt({368, 480}));
    EXPECT_FALSE(RedAt({400, 480}));
    EXPECT_EQ(engine::GetUi().HitTest({200, 480}), nullptr);
    EXPECT_EQ(engine::GetUi().HitTest({400, 480}), nullptr);
    EXPECT_TRUE(RedAt({70, 630})) << "the clip ends with the interface's drawing, so the next frame starts unclipped";

    // Moved apart, the masks share nothing: the strip is gone entirely.
    inner.SetAnchoredPosition({600, 0});
    harness.StepFrames(1);
    for (const float x : {10.0f, 200.0f, 290.0f, 400.0f, 530.0f}) EXPECT_FALSE(RedAt({x, 480})) << x;
}

}  // namespace
}  // namespace orchard::testing
