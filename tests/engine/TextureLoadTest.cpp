/*
 * Checks that a PNG texture reports its size as soon as it is loaded, while its pixels wait until
 * something needs them. Pictures are written into the harness's data folder, loaded through the
 * graphics service and put on one sprite renderer, whose frames are read back. The yardstick is a
 * texture made in memory from the same bitmap, so a difference points at loading or decoding.
 * Broken files are judged by the null or empty result and by the error lines logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LogCapture.h"

using orchard::testing::EngineHarness;
using orchard::testing::LogCapture;

namespace {

/// A picture whose colours and alpha change across it, so a wrong or missing pixel shows.
engine::Bitmap Ramp(int width, int height) {
    // Four bytes a pixel, rows packed without padding. The cast comes first so that the whole
    // product is computed in size_t, not int.
    engine::Bitmap image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Stays below 256 without wrapping, since x is less than width: at width 120 the last
            // column gives 119 * 255 / 120 = 252.
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = static_cast<std::uint8_t>((x * 7 + y * 13) % 256);
            // The left quarter is fully transparent and the rest is a checkerboard of opaque and
            // half transparent. At width 120, columns 0 to 29 get 0; pixel (30, 0) gets 255 and
            // (31, 0) gets 128.
            p[3] = static_cast<std::uint8_t>(x < width / 4 ? 0 : (x + y) % 2 == 0 ? 255 : 128);
        }
    }
    return image;
}

/// Pictures written as PNG files and drawn, turned and shrunk, by one sprite renderer in front
/// of a camera.
class TextureLoadFixture : public ::testing::Test {
protected:
    TextureLoadFixture() {
        // The body runs after both members are initialised, so `drawn` already exists here. The
        // background is a fixed, opaque colour, so frames from different textures can be compared
        // byte for byte.
        harness.Spawn<engine::Camera>("camera").SetBackgroundColor({0.1f, 0.2f, 0.3f, 1.0f});
        drawn.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
        drawn.GetTransform().SetLocalScale({0.6f, 0.6f, 1.0f});
    }

    // A failed save is only recorded as a test failure; the path is returned either way. Writing
    // the same name again targets the same file.
    std::filesystem::path Write(const std::string& name, const engine::Bitmap& image = Ramp(120, 90)) {
        const std::filesystem::path file = harness.DataFolder() / name;
        EXPECT_TRUE(engine::SavePng(image, file));
        return file;
    }

    // Needs a non-null texture. The rectangle is worked out first because the texture pointer is
    // moved away when the sprite is built.
    static std::shared_ptr<const engine::Sprite> SpriteOf(std::shared_ptr<const engine::Texture> texture) {
        const engine::Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        return std::make_shared<const engine::Sprite>(engine::Sprite{std::move(texture), whole, {0.5f, 0.5f}, 40.0f, {}});
    }

    /// The frame with `texture` drawn, or nothing drawn when it is null.
    engine::Bitmap FrameOf(std::shared_ptr<const engine::Texture> texture) {
        // Replaces whatever sprite was set before, so a frame meant for comparison must be read
        // before the next call.
        drawn.SetSprite(texture ? SpriteOf(std::move(texture)) : nullptr);
        harness.StepFrames(1);
        return engine::GetGraphics().ReadPixels();
    }

    // Must stay declared before `drawn`, whose initialiser spawns from it; members are initialised
    // in declaration order.
    EngineHarness harness;
    engine::SpriteRenderer& drawn = harness.Spawn<engine::SpriteRenderer>("drawn");
};

TEST_F(TextureLoadFixture, APictureFileIsDecodedWhenFirstDrawnAndLooksAsIfDecodedAtOnce) {
    engine::Graphics& graphics = engine::GetGraphics();
    const auto loaded = graphics.LoadTexture(Write("ramp.png"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 120);
    EXPECT_EQ(loaded->Height(), 90);
    // The extra "." spells the same file differently, so sharing cannot rest on comparing the raw
    // path text. `loaded` keeps the texture alive meanwhile.
    EXPECT_EQ(graphics.LoadTexture(harness.DataFolder() / "." / "ramp.png"), loaded) << "one texture per file while held";

    drawn.SetSprite(SpriteOf(loaded));
    harness.StepFrames(5);
    EXPECT_FALSE(loaded->IsDecoded()) << "headless frames nothing reads are not drawn";

    // Reading the frame is what forces the drawing, and with it the decoding, that the five steps
    // left undone.
    const engine::Bitmap lazily = graphics.ReadPixels();
    EXPECT_TRUE(loaded->IsDecoded());
    EXPECT_EQ(lazily.rgba, FrameOf(graphics.CreateTexture(Ramp(120, 90))).rgba);
}

TEST_F(TextureLoadFixture, UpdatingAPictureThatWaitsDecodesItFirst) {
    engine::Graphics& graphics = engine::GetGraphics();
    const auto loaded = graphics.LoadTexture(Write("ramp.png"));
    const auto made = graphics.CreateTexture(Ramp(120, 90));
    // 2 * 2 pixels of 4 bytes make the 16 values. Placed at (50, 40), the patch covers columns 50
    // and 51 and rows 40 and 41, well inside the picture.
    const engine::Bitmap patch{2, 2, std::vector<std::uint8_t>(16, 200)};
    ASSERT_TRUE(graphics.UpdateTexture(*loaded, 50, 40, patch));
    ASSERT_TRUE(graphics.UpdateTexture(*made, 50, 40, patch));
    // Comparing all pixels, not just the patch, shows that the file's picture survives around it
    // and that a late decode does not overwrite the patch.
    EXPECT_EQ(loaded->Pixels(), made->Pixels());
}

TEST_F(TextureLoadFixture, LoadTexturesDecodesAtOnceAndSharesWithLoadTexture) {
    engine::Graphics& graphics = engine::GetGraphics();
    const std::filesystem::path first = Write("first.png");
    const std::filesystem::path second = Write("second.png", Ramp(30, 70));
    const auto waiting = graphics.LoadTexture(first);
    ASSERT_FALSE(waiting->IsDecoded());

    const LogCapture log;
    // Results keep the order of the paths: the missing file leaves a null in its own slot, and the
    // repeated path gives the same texture twice. `first` is already held undecoded, so this call
    // must finish that texture, not make another.
    const auto textures = graphics.LoadTextures({first, second, harness.DataFolder() / "missing.png", first});
    ASSERT_EQ(textures.size(), 4u);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(textures[0], waiting);
    EXPECT_EQ(textures[3], waiting);
    EXPECT_EQ(textures[2], nullptr);
    ASSERT_NE(textures[1], nullptr);
    for (const auto& texture : {textures[0], textures[1]}) EXPECT_TRUE(texture->IsDecoded()) << texture->Source();
    EXPECT_EQ(textures[0]->Pixels(), graphics.CreateTexture(Ramp(120, 90))->Pixels());
    EXPECT_EQ(textures[1]->Pixels(), graphics.CreateTexture(Ramp(30, 70))->Pixels());
}

TEST_F(TextureLoadFixture, AFileThatIsNotAReadablePngGivesNoTextureAndOneErrorLine) {
    // A PNG begins with an 8-byte signature, then the header chunk's 4-byte length, 4-byte type
    // and 4-byte width. Twenty bytes therefore stop just before the height.
    std::string header(20, '\0');
    std::ifstream(Write("ramp.png"), std::ios::binary).read(header.data(), static_cast<std::streamsize>(header.size()));
    struct Case {
        const char* name;
        std::optional<std::string> contents;
    };
    for (const Case& unreadable : {Case{"missing.png", std::nullopt}, Case{"text.png", "not a picture at all, though long enough for a header"},
                                   Case{"cut_in_header.png", header}}) {
        SCOPED_TRACE(unreadable.name);
        const std::filesystem::path file = harness.DataFolder() / unreadable.name;
        // No contents means no file is created. The temporary stream closes at the end of the
        // statement, so the text is on disk before the load.
        if (unreadable.contents) std::ofstream(file, std::ios::binary) << *unreadable.contents;
        const LogCapture log;
        EXPECT_EQ(engine::GetGraphics().LoadTexture(file), nullptr);
        // Asserted, not expected, because the next line indexes the first entry.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos) << log.Errors()[0];
    }
}

TEST_F(TextureLoadFixture, APictureFileCutShortAfterItsHeaderDrawsNothingWithOneErrorLine) {
    const std::filesystem::path file = Write("cut.png");
    // Half the file still holds the complete header, so loading succeeds with a known size and the
    // damage shows only on decoding.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    const auto loaded = engine::GetGraphics().LoadTexture(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 120);

    const engine::Bitmap empty = FrameOf(nullptr);
    const LogCapture log;
    // Frames that nothing reads are otherwise skipped when headless; the five steps below must be
    // drawn to show that a failed decode is not reported again.
    harness.Engine().SetDrawing(true);
    EXPECT_EQ(FrameOf(loaded).rgba, empty.rgba);
    harness.StepFrames(5);
    ASSERT_EQ(log.Errors().size(), 1u) << "one line, not one a frame";
    EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos) << log.Errors()[0];
    EXPECT_TRUE(loaded->Pixels().empty());
}

TEST_F(TextureLoadFixture, ACaptureOverAPictureFileThatWaitsLeavesTheTextureWithTheFilesPicture) {
    engine::Graphics& graphics = engine::GetGraphics();
    const std::filesystem::path file = Write("shot.png");
    const auto loaded = graphics.LoadTexture(file);
    // Overwrites the file while `loaded` still waits on it. Its pixels must be fetched before the
    // write, or the later draw would show the captured frame instead of the ramp.
    ASSERT_TRUE(graphics.SaveFrame(file));
    EXPECT_EQ(FrameOf(loaded).rgba, FrameOf(graphics.CreateTexture(Ramp(120, 90))).rgba);
}

}  // namespace
