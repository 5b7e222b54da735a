#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/software/PictureCache.h"
#include "engine/render/software/SoftwareRenderer.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr engine::Color kBackground{0.2f, 0.3f, 0.4f, 1.0f};

/// A picture with a colour ramp and a soft round edge, so sampling errors show.
engine::Bitmap Ramp(int side) {
    engine::Bitmap image{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / side - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / side - 0.5f;
            const float edge = std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * side * 0.5f, 0.0f, 1.0f);
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / side);
            p[1] = static_cast<std::uint8_t>(y * 255 / side);
            p[2] = 128;
            p[3] = static_cast<std::uint8_t>(edge * 255);
        }
    }
    return image;
}

engine::Bitmap Solid(int width, int height, std::uint8_t alpha) {
    engine::Bitmap image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {255, 255, 255, alpha});
    return image;
}

/// `texture` turned by `degrees`, scaled by `scale`, its centre at (x, y) on the output.
engine::Quad Turned(const engine::Texture& texture, float x, float y, float degrees, float scale, engine::Color tint = engine::Color::White()) {
    const float half = static_cast<float>(texture.Width()) * 0.5f;
    const engine::Affine2 place = engine::Affine2::FromPose({x, y}, degrees, {scale, scale});
    const engine::Affine2 centred{1, 0, 0, 1, -half, -half};
    engine::Quad quad;
    quad.texture = &texture;
    quad.source = {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    quad.toDevice = place.Then(centred);
    quad.tint = tint;
    return quad;
}

/// An upright quad of a texture region stretched over [left, right) x [top, bottom).
engine::Quad Stretched(const engine::Texture& texture, engine::Rect source, float left, float top, float right, float bottom) {
    engine::Quad quad;
    quad.texture = &texture;
    quad.source = source;
    const float scaleX = (right - left) / source.width;
    const float scaleY = (bottom - top) / source.height;
    quad.toDevice = {scaleX, 0, 0, scaleY, left - source.x * scaleX, top - source.y * scaleY};
    quad.tint = engine::Color::White();
    return quad;
}

std::shared_ptr<engine::Texture> Make(engine::SoftwareRenderer& renderer, const engine::Bitmap& image) {
    return renderer.CreateTexture(engine::PixelView::Of(image), {}, false);
}

engine::Bitmap Draw(engine::SoftwareRenderer& renderer, const std::vector<engine::Quad>& quads) {
    renderer.BeginFrame(kBackground);
    for (const engine::Quad& quad : quads) renderer.Draw(quad);
    renderer.EndFrame();
    return renderer.ReadPixels({0, 0, kWidth, kHeight});
}

}  // namespace

// The opening draws that hold still are kept composed and copied; every frame must still look
// exactly as if it were drawn from scratch, as the layer forms, grows and gives way.
TEST(SoftwareRenderer, KeptOpeningLayerLooksTheSameAsDrawingEverything) {
    engine::SoftwareRenderer renderer(kWidth, kHeight, nullptr);
    const auto backdrop = Make(renderer, Ramp(64));
    const auto fruit = Make(renderer, Ramp(40));
    for (int frame = 0; frame < 80; ++frame) {
        // The panel changes its tint at frame 50: the layer that holds it must give way.
        const engine::Color panelTint = frame < 50 ? engine::Color::White() : engine::Color{1.0f, 0.5f, 0.5f, 1.0f};
        const std::vector<engine::Quad> quads{
            Stretched(*backdrop, {0, 0, 64, 64}, 0, 0, kWidth, kHeight),
            Turned(*backdrop, 80, 60, 0, 1.3f, panelTint),
            // Rests until frame 30, then rolls.
            Turned(*fruit, 40.0f + static_cast<float>(std::max(0, frame - 30)), 90, static_cast<float>(std::max(0, frame - 30)) * 7.0f, 1.0f),
            Turned(*fruit, 120, 30, static_cast<float>(frame) * 3.0f, 0.7f, engine::Color{1, 1, 1, 0.5f + 0.5f * std::sin(frame * 0.3f)}),
        };
        const engine::Bitmap drawn = Draw(renderer, quads);
        engine::SoftwareRenderer fresh(kWidth, kHeight, nullptr);
        ASSERT_EQ(drawn.rgba, Draw(fresh, quads).rgba) << "frame " << frame;
    }
}

// Sliced panels are pieces that share edges at fractional positions; at any scale they must
// tile without a gap (background showing) or an overlap (a half-clear piece blended twice).
TEST(SoftwareRenderer, PiecesThatShareAnEdgeMeetWithoutSeamsAtAnyScale) {
    engine::SoftwareRenderer renderer(kWidth, kHeight, nullptr);
    const auto halfClear = Make(renderer, Solid(30, 30, 128));
    for (const float scale : {0.37f, 0.6667f, 1.0f, 1.333f, 2.05f, 2.9f}) {
        std::vector<engine::Quad> pieces;
        const float edges[] = {3.3f, 3.3f + 10.0f * scale, 3.3f + 23.5f * scale, 3.3f + 40.0f * scale};
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row) {
                pieces.push_back(Stretched(*halfClear, {10.0f * column, 10.0f * row, 10, 10}, edges[column], edges[row], edges[column + 1], edges[row + 1]));
            }
        }
        const engine::Bitmap drawn = Draw(renderer, pieces);
        const int first = static_cast<int>(std::lround(edges[0]));
        const int last = static_cast<int>(std::lround(edges[3]));
        const std::uint8_t* reference = drawn.PixelAt(first, first);
        for (int y = first; y < last; ++y) {
            for (int x = first; x < last; ++x) {
                const std::uint8_t* p = drawn.PixelAt(x, y);
                ASSERT_TRUE(p[0] == reference[0] && p[1] == reference[1] && p[2] == reference[2]) << "scale " << scale << " at " << x << "," << y;
            }
        }
        EXPECT_NEAR(reference[0], (255 + 0.2f * 255) / 2, 2) << "half white over the background, once";
    }
}

// A mirrored quad reads its region backwards; its place on the output is the same.
TEST(SoftwareRenderer, MirroredQuadsShowTheirPictureTheOtherWayRound) {
    engine::SoftwareRenderer renderer(kWidth, kHeight, nullptr);
    const auto ramp = Make(renderer, Ramp(40));
    engine::Quad plain = Stretched(*ramp, {0, 0, 40, 40}, 20, 20, 60, 60);
    engine::Quad mirrored = plain;
    mirrored.toDevice = plain.toDevice.Then(engine::Affine2{-1, 0, 0, 1, 40, 0});
    const engine::Bitmap straight = Draw(renderer, {plain});
    const engine::Bitmap flipped = Draw(renderer, {mirrored});
    EXPECT_LT(straight.PixelAt(25, 40)[0], straight.PixelAt(55, 40)[0]) << "red grows to the right";
    EXPECT_GT(flipped.PixelAt(25, 40)[0], flipped.PixelAt(55, 40)[0]) << "and to the left when mirrored";
    EXPECT_EQ(flipped.PixelAt(19, 40)[0], straight.PixelAt(19, 40)[0]) << "the same place on the output";
}

TEST(PictureCache, KeepsPicturesWhileDrawnAndReusesStaleStorage) {
    engine::PictureCache cache(1 << 20);
    engine::PictureKey rolling;
    rolling.texture = 1;
    bool fresh = false;
    (void)cache.Find(nullptr, 0, rolling, 100, 100, 100 * 100, 100, fresh);
    EXPECT_TRUE(fresh);
    cache.EndFrame();
    (void)cache.Find(nullptr, 0, rolling, 100, 100, 100 * 100, 100, fresh);
    EXPECT_FALSE(fresh) << "the same look is made once";
    cache.EndFrame();
    cache.EndFrame();
    const std::size_t warmed = cache.Bytes();
    // A fruit that turns a step every frame: each new picture takes a stale one's storage.
    for (int step = 1; step < 50; ++step) {
        rolling.steps[0] = step;
        (void)cache.Find(nullptr, 0, rolling, 100, 100, 100 * 100, 100, fresh);
        EXPECT_TRUE(fresh);
        cache.EndFrame();
    }
    EXPECT_LE(cache.Bytes(), warmed + 3 * 100 * 100 * sizeof(std::uint32_t)) << "no growth past the pictures of the last frames";
}

TEST(PictureCache, AnOwnerRemakesItsOnePictureInPlace) {
    engine::PictureCache cache(1 << 20);
    const int fruit = 0;
    engine::PictureKey turned;
    turned.texture = 1;
    bool fresh = false;
    // Room for the picture at its largest turn, so every other turn fits.
    const std::uint32_t* storage = cache.Find(&fruit, 0, turned, 100, 100, 142 * 142, 142, fresh).pixels;
    EXPECT_TRUE(fresh);
    for (int step = 1; step < 50; ++step) {
        cache.EndFrame();
        turned.steps[0] = step;
        const int side = 100 + step % 42;
        EXPECT_EQ(cache.Find(&fruit, 0, turned, side, side, 142 * 142, 142, fresh).pixels, storage) << "turn " << step;
        EXPECT_TRUE(fresh);
    }
    cache.EndFrame();
    EXPECT_EQ(cache.Find(&fruit, 0, turned, 141, 141, 142 * 142, 142, fresh).pixels, storage);
    EXPECT_FALSE(fresh) << "a fruit at rest is not made again";
}

TEST(PictureCache, GivesBackStorageOfPicturesNotDrawnPastTheBudget) {
    engine::PictureCache cache(100 * 100 * sizeof(std::uint32_t) * 2);
    bool fresh = false;
    for (int i = 0; i < 10; ++i) {
        engine::PictureKey key;
        key.texture = static_cast<std::uint64_t>(i + 1);
        (void)cache.Find(nullptr, 0, key, 100, 100, 100 * 100, 100, fresh);
    }
    const std::size_t drawn = cache.Bytes();
    cache.EndFrame();
    EXPECT_EQ(cache.Bytes(), drawn) << "pictures of the frame that ended are kept";
    cache.EndFrame();
    EXPECT_LE(cache.Bytes(), 3 * 100 * 100 * sizeof(std::uint32_t)) << "stale ones only up to the budget";
}
