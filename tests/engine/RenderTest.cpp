/*
 * Draws sprites through a camera in the test harness and compares pixels read back from the
 * graphics service with expected colours. The fixture spawns the camera before each test body, and
 * Square puts sprites in front of it, so a world point (x, y) lands on pixel (270 + 96x, 480 +
 * 96y) until a test moves the camera. PixelAt steps the game one frame before it reads, so changes
 * made beforehand show. Tests that count drawn frames or take captures step and read separately,
 * because a read can itself cause a draw.
 */
#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/common/EngineHarness.h"

using orchard::testing::EngineHarness;

namespace {

// Opaque blue, a colour no test gives to a square, so blue at 255 with no red or green means that
// nothing covers the pixel.
constexpr engine::Color kBackground{0.0f, 0.0f, 1.0f, 1.0f};

/// A camera over the origin (5 units of half height: 96 pixels per unit at 540x960) and a way
/// to put solid squares of one world unit in front of it.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        auto& camera = harness.Spawn<engine::Camera>("camera");
        camera.SetBackgroundColor(kBackground);
    }

    // A 100-pixel image at 100 pixels per unit makes one world unit, and the pivot at its middle
    // puts `position` at the centre. At the origin the square covers about pixels 222 to 318
    // across. The alpha of `color` is ignored: the image is filled opaque.
    engine::SpriteRenderer& Square(engine::Color color, engine::Vector3 position) {
        engine::Bitmap image{100, 100, {}};
        image.rgba.resize(100 * 100 * 4);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = static_cast<std::uint8_t>(color.r * 255);
            image.rgba[i + 1] = static_cast<std::uint8_t>(color.g * 255);
            image.rgba[i + 2] = static_cast<std::uint8_t>(color.b * 255);
            image.rgba[i + 3] = 255;
        }
        auto texture = engine::GetGraphics().CreateTexture(image);
        auto sprite = std::make_shared<const engine::Sprite>(engine::Sprite{texture, {0, 0, 100, 100}, {0.5f, 0.5f}, 100.0f, {}});
        auto& renderer = harness.Spawn<engine::SpriteRenderer>("square");
        renderer.SetSprite(sprite);
        renderer.GetTransform().SetLocalPosition(position);
        return renderer;
    }

    /// The colour of the screen pixel at x, y from the lower-left after one frame.
    std::array<int, 3> PixelAt(int x, int y) {
        // The frame comes first so that sprites spawned or changed since the last one are in the
        // picture; each call therefore also moves the game on by a frame.
        harness.StepFrames(1);
        const engine::Bitmap frame = engine::GetGraphics().ReadPixels(engine::Rect{static_cast<float>(x), static_cast<float>(y), 1, 1});
        return {frame.rgba[0], frame.rgba[1], frame.rgba[2]};
    }

    // As a member it is built before the constructor body runs, which needs it to spawn the
    // camera. Each test has its own.
    EngineHarness harness;
};

}  // namespace

TEST_F(RenderFixture, SpriteCoversItsWorldSizeAroundItsPivot) {
    Square({1, 0, 0, 1}, {0, 0, 0});
    EXPECT_EQ(PixelAt(270, 480), (std::array<int, 3>{255, 0, 0}));
    // Half a unit is 48 pixels, so 46 from the centre is still red and 50 is already background.
    EXPECT_EQ(PixelAt(270 + 46, 480), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(PixelAt(270 + 50, 480), (std::array<int, 3>{0, 0, 255})) << "one unit is 96 pixels wide";
}

TEST_F(RenderFixture, AdditionalColorBrightensTowardsWhiteAndAlphaFades) {
    auto& half = Square({1, 0, 0, 1}, {-2, 0, 0});
    half.SetAdditionalColor({0.5f, 0.5f, 0.5f, 1.0f});
    auto& hidden = Square({1, 0, 0, 1}, {2, 0, 0});
    hidden.SetAlpha(0.0f);
    // World x -2 is 192 pixels left of the centre. Red is already full and stays at 255, while
    // green and blue rise from 0 by half of 255, about 128.
    const auto brightened = PixelAt(270 - 192, 480);
    EXPECT_EQ(brightened[0], 255);
    EXPECT_NEAR(brightened[1], 128, 2);
    EXPECT_NEAR(brightened[2], 128, 2);
    EXPECT_EQ(PixelAt(270 + 192, 480), (std::array<int, 3>{0, 0, 255}));
}

TEST_F(RenderFixture, NearerDepthDrawsOnTopUnlessSortingOrderSaysOtherwise) {
    Square({1, 0, 0, 1}, {0, 0, 1.0f});
    auto& green = Square({0, 1, 0, 1}, {0, 0, 0.5f});
    EXPECT_EQ(PixelAt(270, 480), (std::array<int, 3>{0, 255, 0}));
    // Sorting order outranks depth: green is still the nearer square, but -1 puts it behind red's
    // default order.
    green.SetSortingOrder(-1);
    EXPECT_EQ(PixelAt(270, 480), (std::array<int, 3>{255, 0, 0}));
}

TEST_F(RenderFixture, CaptureWritesTheFinishedFrameRegionAsPng) {
    Square({1, 0, 0, 1}, {0, 0, 0});
    const std::filesystem::path file = harness.DataFolder() / "box.png";
    // The request has to come before the step, because the capture is taken from a frame drawn
    // after it. Unequal sides would reveal a swapped width and height.
    engine::GetGraphics().RequestCapture(file, engine::Rect{270 - 100, 480 - 100, 200, 150});
    harness.StepFrames(1);
    auto sprite = engine::GetGraphics().LoadSprite(file);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->Width(), 200);
    EXPECT_EQ(sprite->texture->Height(), 150);
}

TEST_F(RenderFixture, HeadlessFramesAreDrawnOnlyWhenSomethingReadsThem) {
    engine::Graphics& graphics = engine::GetGraphics();
    auto& square = Square({1, 0, 0, 1}, {0, 0, 0});
    harness.StepFrames(30);
    EXPECT_EQ(graphics.FramesDrawn(), 0);

    // A read draws the game as it stands now, once, however often it reads.
    square.GetTransform().SetLocalPosition({2, 0, 0});
    // No frame is stepped after the move, so red at pixel 462 shows that the read itself drew the
    // current state.
    const engine::Bitmap moved = graphics.ReadPixels(engine::Rect{270 + 192, 480, 1, 1});
    EXPECT_EQ(moved.rgba[0], 255);
    (void)graphics.ReadPixels(engine::Rect{270, 480, 1, 1});
    EXPECT_EQ(graphics.FramesDrawn(), 1);

    // A capture draws the frame it is taken in, and only that one.
    const std::filesystem::path file = harness.DataFolder() / "frame.png";
    graphics.RequestCapture(file);
    harness.StepFrames(5);
    EXPECT_EQ(graphics.FramesDrawn(), 2);
    EXPECT_TRUE(std::filesystem::exists(file));

    harness.Engine().SetDrawing(true);
    harness.StepFrames(3);
    // Two frames were drawn before drawing was switched on, and the three steps add one each.
    EXPECT_EQ(graphics.FramesDrawn(), 5) << "every frame when asked, as in a window";
}

TEST_F(RenderFixture, CameraConvertsBetweenScreenAndWorld) {
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    camera->GetTransform().SetLocalPosition({1, 2, -10});
    // The screen centre looks at the camera's (1, 2). 96 pixels right adds one unit and 192 down
    // takes two away, giving (2, 0); converting back must return 270 + 96 = 366 and 480 - 192 =
    // 288.
    const engine::Vector3 world = camera->ScreenToWorldPoint({270 + 96, 480 - 192, 0});
    EXPECT_FLOAT_EQ(world.x, 2.0f);
    EXPECT_FLOAT_EQ(world.y, 0.0f);
    const engine::Vector3 back = camera->WorldToScreenPoint(world);
    EXPECT_FLOAT_EQ(back.x, 366.0f);
    EXPECT_FLOAT_EQ(back.y, 288.0f);
}
