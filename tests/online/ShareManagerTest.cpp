/*
 * Checks how the share manager turns the screen into a PNG and hands texts, a link and a picture
 * to the share sheet. The region tests call one plain function; the rest drive the persistent
 * manager on a headless harness, where nothing finishes until frames are stepped. A test makes a
 * request, steps the frames it needs, then reads the outcome from disk, the clipboard or the
 * captured log. Captures land in the temporary cache folder and kept shares in a folder under the
 * harness's data folder. The last test uses the game scene, since there the capture follows the
 * box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "online/ScreenshotRegion.h"
#include "online/ShareManager.h"
#include "sdk/share/ShareSheet.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/KeptShares.h"
#include "tests/common/LogCapture.h"
#include "tests/common/PngHeader.h"
#include "tests/gameplay/InGameFixture.h"

namespace orchard::testing {
namespace {

// The area may lie partly or wholly outside the screen; the region is what may be read from it,
// and no value means there is no whole pixel to capture.
struct RegionCase {
    const char* what;
    engine::Rect area;
    std::optional<engine::Rect> region;
};

// The screen is 540 by 960 with its origin at the lower left. An area from x -30 and 600 wide ends
// at 570, so it is cut to 0 and 540. One at 500, 900 of 100 by 100 keeps 540 - 500 = 40 by 960 -
// 900 = 60.
TEST(ScreenshotRegion, KeepsTheAreaOnTheScreenOnAllFourSidesInWholePixels) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    // Position and size are cut separately in the first case: 10.6 and 100.9 give 10 and 100,
    // whereas cutting the right edge of 111.5 would give a width of 101. An area that starts at
    // 960 only touches the top edge and so has no region.
    const RegionCase cases[] = {
        {"inside, cut to whole pixels", {10.6f, 20.2f, 100.9f, 50.5f}, engine::Rect{10, 20, 100, 50}},
        {"wider than the screen", {-30, 100, 600, 200}, engine::Rect{0, 100, 540, 200}},
        {"taller than the screen", {50, -40, 100, 1100}, engine::Rect{50, 0, 100, 960}},
        {"past the right and the top", {500, 900, 100, 100}, engine::Rect{500, 900, 40, 60}},
        {"lower-left corner below the screen", {-10, -20, 100, 100}, engine::Rect{0, 0, 90, 80}},
        {"left of the screen", {-200, 0, 100, 100}, std::nullopt},
        {"above the screen", {0, 960, 100, 100}, std::nullopt},
        {"under a pixel wide", {10, 10, 0.5f, 100}, std::nullopt},
        {"turned inside out", {100, 100, -50, 50}, std::nullopt},
        {"not a number", {kNan, 0, 100, 100}, std::nullopt},
    };
    for (const RegionCase& c : cases) EXPECT_EQ(ScreenshotRegion(c.area, 540, 960), c.region) << c.what;
}

/// The persistent share manager over a camera that clears the screen to one colour, and what
/// its share sheet keeps.
class ShareManagerTest : public ::testing::Test {
protected:
    // Three different channel values, so a swap of red and blue shows in the picture: times 255
    // they are 51, 153 and 255.
    static constexpr engine::Color kScreenColour{0.2f, 0.6f, 1.0f, 1.0f};

    // The camera gives the capture something to render, and the manager must be spawned before
    // Share() dereferences its instance.
    ShareManagerTest() {
        harness.Spawn<engine::Camera>("Camera").SetBackgroundColor(kScreenColour);
        harness.Spawn<ShareManager>("ShareManager");
    }

    [[nodiscard]] static ShareManager& Share() { return *ShareManager::Instance(); }
    [[nodiscard]] std::filesystem::path Cache() const { return engine::GetApplication().TemporaryCacheFolder(); }
    // Reads the folder anew at each call, so a test must wait for the sheet before it looks.
    [[nodiscard]] std::vector<KeptShare> Shares() const { return KeptShares(harness.DataFolder() / ShareManager::kSharesFolder); }

    /// The frame in which a share opens the sheet, and the frames the sheet stays open.
    void WaitForTheSheet() {
        // The first frame opens the sheet, so the open frames are counted from the next one; a
        // share therefore lasts one frame more than kFramesOpen.
        harness.StepFrames(1);
        EXPECT_TRUE(Share().IsSharing()) << "the sheet is still open";
        harness.StepFrames(sdk::ShareSheet::kFramesOpen);
        EXPECT_FALSE(Share().IsSharing());
    }

    // Reads the whole file unformatted, so that equal strings mean equal files byte for byte. A
    // file that cannot be opened reads as empty.
    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    /// The picture kept with a share, beside its description.
    static std::filesystem::path PictureOf(const KeptShare& share) {
        // The record names the picture relative to its own folder. Call this only for a share that
        // has one: the name is null otherwise, and reading null as a string throws.
        return share.description.parent_path() / share.record["picture"].get<std::string>();
    }

    EngineHarness harness;
};

TEST_F(ShareManagerTest, ScreenshotIsARgbPngOfTheScreenWithoutAGame) {
    bool calledBack = false;
    Share().TakeScreenshot("screenshot_25_0101_000000", [&] { calledBack = true; });
    // The callback takes two frames: the first ends without it, the second brings it. Code that
    // needs the file should wait for the callback, not for a single frame.
    harness.StepFrames(1);
    EXPECT_FALSE(calledBack) << "a frame after the picture is written";
    harness.StepFrames(1);
    EXPECT_TRUE(calledBack);

    const std::filesystem::path file = Cache() / "screenshot_25_0101_000000.png";
    const PngHeader header = PngHeader::Of(file);
    EXPECT_EQ(header.width, 540);
    EXPECT_EQ(header.height, 960);
    EXPECT_EQ(header.bitDepth, 8);
    EXPECT_EQ(header.colourType, 2) << "RGB, no alpha";
    // The colours come back in their own channels.
    const auto texture = engine::GetGraphics().LoadTexture(file);
    ASSERT_NE(texture, nullptr);
    // Red sits in the lowest byte, then green, then blue, which the shifts below rely on. One step
    // of tolerance allows for rounding.
    const std::uint32_t pixel = texture->Pixels().at(0);
    EXPECT_NEAR(static_cast<int>(pixel & 0xff), 51, 1);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xff), 153, 1);
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xff), 255, 1);
    EXPECT_FALSE(Share().IsSharing()) << "a screenshot alone shares nothing";
    EXPECT_TRUE(Shares().empty());
}

TEST_F(ShareManagerTest, ShareKeepsItsTextsAndHoldsTheSheetOpenForAFewFrames) {
    Share().Share("Orchard Drop", "", "https://example.com/game");
    EXPECT_TRUE(Share().IsSharing()) << "from the call on";
    WaitForTheSheet();

    const std::vector<KeptShare> shares = Shares();
    // ASSERT rather than EXPECT, since indexing an empty list on the next line would be undefined.
    ASSERT_EQ(shares.size(), 1u);
    const nlohmann::json& record = shares[0].record;
    EXPECT_EQ(record["subject"], "Orchard Drop");
    EXPECT_EQ(record["text"], "");
    EXPECT_EQ(record["link"], "https://example.com/game");
    EXPECT_TRUE(record["picture"].is_null());
    const std::string time = record["time"];
    // The clock's value is not known here, so only the length and the closing letter are compared.
    EXPECT_EQ(time.size(), std::string("2025-01-01T00:00:00Z").size());
    EXPECT_TRUE(time.ends_with('Z')) << "UTC: " << time;
    EXPECT_EQ(engine::GetApplication().ClipboardText(), "https://example.com/game");

    // The reverse of the first share: a text without a link, so the clipboard has to change from
    // the link to the text.
    Share().Share("Orchard Drop", "Try this game", "");
    WaitForTheSheet();
    EXPECT_EQ(engine::GetApplication().ClipboardText(), "Try this game") << "the text stands in for a missing link";
}

TEST_F(ShareManagerTest, SharesWithinOneSecondKeepTheirOwnFilesInTheOrderMade) {
    Share().Share("first", "", "https://example.com/1");
    Share().Share("second", "", "https://example.com/2");
    harness.StepFrames(1);
    // Stops one frame short of the end. The two sheets run side by side: both close after the same
    // kFramesOpen + 1 frames that a single share takes, not one after the other.
    harness.StepFrames(sdk::ShareSheet::kFramesOpen - 1);
    EXPECT_TRUE(Share().IsSharing()) << "both sheets are open";
    harness.StepFrames(1);
    EXPECT_FALSE(Share().IsSharing());

    const std::vector<KeptShare> shares = Shares();
    ASSERT_EQ(shares.size(), 2u);
    const std::string first = shares[0].description.stem().string();
    const std::string second = shares[1].description.stem().string();
    // Cutting three characters removes the running number and leaves the part both names share.
    // That number is what keeps the second share from overwriting the first.
    EXPECT_EQ(first.substr(0, first.size() - 3), second.substr(0, second.size() - 3)) << "the same second";
    EXPECT_TRUE(first.ends_with("_001")) << first;
    EXPECT_TRUE(second.ends_with("_002")) << second;
}

TEST_F(ShareManagerTest, ShareWithTheScreenKeepsACopyOfTheCapture) {
    Share().TakeScreenshotAndShare("screenshot_25_0101_000000", "subject", "text", "https://example.com");
    WaitForTheSheet();
    const std::filesystem::path capture = Cache() / "screenshot_25_0101_000000.png";
    // Read before the bytes are compared: two missing files would both read as empty and so look
    // equal.
    EXPECT_EQ(PngHeader::Of(capture).width, 540);
    const std::vector<KeptShare> shares = Shares();
    ASSERT_EQ(shares.size(), 1u);
    // The picture and its description share a stem and differ in extension, which is how the two
    // are matched up in the folder.
    EXPECT_EQ(PictureOf(shares[0]).stem(), shares[0].description.stem()) << "one pair of files per share";
    EXPECT_EQ(Bytes(PictureOf(shares[0])), Bytes(capture));
}

TEST_F(ShareManagerTest, ShareImageSendsTheStoredPictureWithoutCapturing) {
    const std::filesystem::path stored = Cache() / "screenshot_25_0101_000000.png";
    // Plain text instead of a PNG, so any new capture would change the bytes, and the share has to
    // pass the file on without decoding it. The stream is a temporary, so the file is closed
    // before the share starts.
    std::ofstream(stored, std::ios::binary) << "a picture taken earlier";
    Share().ShareImage("screenshot_25_0101_000000", "subject", "text", "https://example.com");
    WaitForTheSheet();
    EXPECT_EQ(Bytes(stored), "a picture taken earlier") << "nothing was captured over it";
    const std::vector<KeptShare> shares = Shares();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(Bytes(PictureOf(shares[0])), "a picture taken earlier");
    EXPECT_EQ(Share().FileName(), "screenshot_25_0101_000000");
}

// Only a file of the game's own in the cache folder is ever copied out: a name that climbs out
// of the folder, a missing file, a link to a file elsewhere share the texts alone.
TEST_F(ShareManagerTest, ShareImageOfAnythingButTheGamesOwnFileSharesTheTextsAlone) {
    const std::filesystem::path outside = harness.DataFolder() / "private.png";
    std::ofstream(outside) << "not the game's to share";
    std::filesystem::create_symlink(outside, Cache() / "linked.png");
    // Each name gets \".png\" added. \"linked\" is a plain name that exists in the folder, so a
    // look at the name alone would let it through; only noticing the link keeps the file outside
    // from being copied.
    for (const char* name : {"../private", "sub/private", "", "linked", "missing"}) {
        LogCapture log;
        Share().ShareImage(name, "subject", "text", "https://example.com");
        WaitForTheSheet();
        // The capture is made anew for each name, so this is one warning per refused picture, not
        // a running total.
        EXPECT_EQ(log.Warnings().size(), 1u) << name;
    }
    // The folder is not emptied between names, so the five refusals leave five shares.
    const std::vector<KeptShare> shares = Shares();
    ASSERT_EQ(shares.size(), 5u);
    for (const KeptShare& share : shares) EXPECT_TRUE(share.record["picture"].is_null()) << share.description;
}

TEST_F(ShareManagerTest, ASheetThatCannotKeepTheShareStillClosesTheShare) {
    // A file where the sheet's folder should be.
    std::ofstream(harness.DataFolder() / ShareManager::kSharesFolder) << "in the way";
    LogCapture log;
    Share().Share("subject", "text", "https://example.com");
    WaitForTheSheet();
    // The failure is reported once, and the share still has to end: otherwise IsSharing() would
    // stay true for good.
    EXPECT_EQ(log.Errors().size(), 1u);
}

/// The game scene, whose box the screenshot of a game over shows.
class BoxScreenshotTest : public InGameFixture {};

TEST_F(BoxScreenshotTest, ABoxOffTheScreenWritesNothingAndSaysSoOnce) {
    // Moving the camera 1000 units sideways takes the box out of its view, which leaves no region
    // to capture.
    engine::Camera::Main()->GetTransform().SetLocalPosition({1000.0f, 0.0f, -10.0f});
    LogCapture log;
    bool calledBack = false;
    ShareManager::Instance()->TakeScreenshot("screenshot_25_0101_000000", [&] { calledBack = true; });
    harness.StepFrames(2);
    EXPECT_TRUE(calledBack) << "the caller goes on";
    EXPECT_FALSE(std::filesystem::exists(engine::GetApplication().TemporaryCacheFolder() / "screenshot_25_0101_000000.png"));
    // A warning, not an error. The callback still comes after the usual two frames, so a caller
    // waiting for it is not left hanging.
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace orchard::testing
