/*
 * Checks the basics of the interface on the fixture's canvas: scaling, layout from anchors and
 * pivots, image drawing and button clicks. Layout is read straight from the transforms without
 * stepping a frame, while drawing is checked by stepping one and reading single pixels back.
 * Expected values are in screen pixels, with y growing upwards and two canvas units to the pixel.
 */
#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/UiScene.h"

using UiFixture = orchard::testing::UiScene;

TEST_F(UiFixture, CanvasScalesBetweenWidthAndHeight) {
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(canvas->CanvasRect().height, 1920.0f);
    canvas->SetMatchWidthOrHeight(0.0f);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
}

TEST_F(UiFixture, AnchorsPivotAndSizePlaceTheElement) {
    engine::RectTransform& inset = Element("inset");
    inset.SetAnchors({0, 0}, {1, 1});
    // With the anchors at opposite corners the size is relative to the parent: 40 units less is 20
    // pixels less, 10 on each side.
    inset.SetSizeDelta({-40, -40});
    EXPECT_EQ(inset.ScreenBounds(), (engine::Rect{10, 10, 520, 940}));

    engine::RectTransform& top = Element("top");
    top.SetAnchors({0.5f, 1}, {0.5f, 1});
    top.SetPivot({0.5f, 1});
    top.SetSizeDelta({200, 100});
    // The pivot is the top edge, placed 50 units or 25 pixels below the screen's top, at y 935.
    // The element is 50 pixels high, so its bottom is at 885, and 100 wide around x 270, so its
    // left is at 220.
    top.SetAnchoredPosition({0, -50});
    EXPECT_EQ(top.ScreenBounds(), (engine::Rect{220, 885, 100, 50}));

    engine::RectTransform& child = Element("child", &top.GetTransform());
    child.SetAnchors({0, 0}, {0, 0});
    child.SetPivot({0, 0});
    child.SetSizeDelta({20, 20});
    EXPECT_EQ(child.ScreenBounds(), (engine::Rect{220, 885, 10, 10})) << "anchored to its parent's lower-left";
    // The pivot at (270, 935) stays put while the parent grows to 200x100 pixels, which moves its
    // lower-left corner to (170, 835). The child keeps to that corner and doubles from 10 to 20
    // pixels.
    top.GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(child.ScreenBounds(), (engine::Rect{170, 835, 20, 20})) << "the parent scales about its pivot, children with it";
}

TEST_F(UiFixture, ImagesDrawOverTheWorldAndSlicedBordersKeepTheirSize) {
    engine::RectTransform& panel = Element("panel");
    panel.SetSizeDelta({400, 400});
    auto& image = panel.GetObject().AddComponent<engine::Image>();
    image.SetSprite(Solid({1, 0, 0, 1}));
    harness.StepFrames(1);
    const engine::Bitmap centre = engine::GetGraphics().ReadPixels(engine::Rect{270, 480, 1, 1});
    EXPECT_EQ(centre.rgba[0], 255);
    EXPECT_EQ(centre.rgba[1], 0);
    // The image ends at x 370, so this point is 10 pixels past its right edge.
    const engine::Bitmap outside = engine::GetGraphics().ReadPixels(engine::Rect{270 + 110, 480, 1, 1});
    EXPECT_NE(outside.rgba[0], 255) << "400 canvas units are 200 pixels";

    // A green frame two pixels wide around a blue middle: sliced, the frame stays two canvas units
    // (one screen pixel) wide, so five pixels in from the edge is already the middle.
    engine::Bitmap framed{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* pixel = &framed.rgba[static_cast<std::size_t>(y * 8 + x) * 4];
            // Columns and rows 0, 1, 6 and 7 are frame, which leaves a middle of 4x4. Alpha keeps
            // the 255 that the bitmap was filled with.
            const bool edge = x < 2 || y < 2 || x >= 6 || y >= 6;
            pixel[0] = 0;
            pixel[1] = edge ? 255 : 0;
            pixel[2] = edge ? 0 : 255;
        }
    }
    image.SetSprite(std::make_shared<const engine::Sprite>(
        engine::Sprite{engine::GetGraphics().CreateTexture(framed), {0, 0, 8, 8}, {0.5f, 0.5f}, 100.0f, {2, 2, 2, 2}}));
    // A frame is stepped before reading, because a new sprite or type shows only once it has been
    // drawn. The green frame has no blue at all, so a full blue channel means the middle.
    const auto blueAt = [&](float x) {
        harness.StepFrames(1);
        return engine::GetGraphics().ReadPixels(engine::Rect{x, 480, 1, 1}).rgba[2] == 255;
    };
    // The image's left edge is at x 170. Stretched whole, two of eight texels cover a quarter of
    // its 200 pixels, so a point 5 pixels in is still frame.
    EXPECT_FALSE(blueAt(170 + 5)) << "stretched whole, the frame is 50 pixels wide";
    image.SetType(engine::Image::Type::Sliced);
    EXPECT_TRUE(blueAt(170 + 5));
}

TEST_F(UiFixture, MirroredElementsDrawTheirPictureTurnedOverTheirPivot) {
    // Red on the left half, blue on the right; the element's pivot is its left edge.
    engine::Bitmap halves{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* pixel = &halves.rgba[static_cast<std::size_t>(y * 8 + x) * 4];
            pixel[0] = x < 4 ? 255 : 0;
            pixel[1] = 0;
            pixel[2] = x < 4 ? 0 : 255;
        }
    }
    engine::RectTransform& panel = Element("panel");
    panel.SetPivot({0.0f, 0.5f});
    panel.SetSizeDelta({200, 100});
    panel.GetObject().AddComponent<engine::Image>().SetSprite(
        std::make_shared<const engine::Sprite>(engine::Sprite{engine::GetGraphics().CreateTexture(halves), {0, 0, 8, 8}, {0.5f, 0.5f}, 100.0f, {}}));
    // A negative scale also reverses the winding of the corners, so drawing that culled back faces
    // would lose the picture. Unmirrored, it would cover x 270 to 370; turned over, it covers 170
    // to 270, red from 220 and blue below that.
    panel.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    harness.StepFrames(1);
    // 200 canvas units are 100 pixels, now to the left of the pivot at the centre.
    EXPECT_EQ(PixelAt({270 - 20, 480}), (std::array<int, 3>{255, 0, 0})) << "the left half lands next to the pivot";
    // At x 190, in the far half of the mirrored picture.
    EXPECT_EQ(PixelAt({270 - 80, 480}), (std::array<int, 3>{0, 0, 255}));
    EXPECT_NE(PixelAt({270 + 20, 480}), (std::array<int, 3>{255, 0, 0})) << "nothing right of the pivot";
}

TEST_F(UiFixture, ButtonClicksWhenATouchGoesDownAndUpOnItAndHoldsTheSelection) {
    engine::RectTransform& element = Element("button");
    element.SetSizeDelta({200, 200});
    element.GetObject().AddComponent<engine::Image>().SetSprite(Solid({1, 1, 1, 1}));
    auto& button = element.GetObject().AddComponent<engine::Button>();
    orchard::testing::Clicks clicks;
    button.OnClick().AddListener<&orchard::testing::Clicks::Hear>(&clicks);
    harness.StepFrames(1);

    // A tap spreads over two frames: after the first the button is held down, and only after the
    // second, when the finger comes up, is the click counted.
    harness.Tap({270, 480});
    harness.StepFrames(1);
    EXPECT_TRUE(engine::GetUi().IsPointerOverUi());
    EXPECT_TRUE(button.IsPressed());
    harness.StepFrames(1);
    EXPECT_EQ(clicks.count, 1);
    // The selection outlasts the touch that made it.
    EXPECT_EQ(engine::GetUi().SelectedObject(), &button.GetObject());

    harness.Input().PressFinger(0, {270, 480});
    harness.StepFrames(1);
    harness.Input().MoveFinger(0, {20, 20});
    harness.StepFrames(1);
    EXPECT_FALSE(button.IsPressed()) << "dragged off, it lets go";
    harness.Input().ReleaseFinger(0, {20, 20});
    harness.StepFrames(2);
    EXPECT_EQ(clicks.count, 1) << "released elsewhere: no click";

    // A single frame is enough here, since the selection is cleared as the finger goes down.
    harness.Tap({20, 20});
    harness.StepFrames(1);
    EXPECT_FALSE(engine::GetUi().IsPointerOverUi());
    EXPECT_EQ(engine::GetUi().SelectedObject(), nullptr) << "a touch elsewhere clears the selection";
    // The button lives on in the fixture after `clicks` is gone, so the listener must not stay
    // attached.
    button.OnClick().RemoveListener<&orchard::testing::Clicks::Hear>(&clicks);
}
