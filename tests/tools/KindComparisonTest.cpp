/*
 * Checks the score that says whether two fruit pictures could be mistaken for each other under
 * different kinds of colour vision. Pictures are reduced to thumbnails, and ScorePairs rates pairs
 * of them for one vision by colour and by pattern. The first test compares a plain disc with
 * copies changed in one respect; the second puts the pictures named by fruits.json through the
 * same scoring and needs the built art to be there.
 */
#include "tools/colorblind/KindComparison.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tools/colorblind/SkinPictures.h"

namespace {

using orchard::colorblind::kEveryVision;
using orchard::colorblind::MakeThumbnail;
using orchard::colorblind::PairScore;
using orchard::colorblind::ScorePairs;
using orchard::colorblind::Thumbnail;
using orchard::colorblind::Vision;

constexpr int kSide = orchard::colorblind::kThumbnailSide;

/// A red disc in the middle of a clear square, as a fruit body is drawn.
engine::Bitmap Disc() {
    // The vector starts as zeros, so a pixel not drawn below keeps alpha 0 and is clear.
    engine::Bitmap picture{kSide, kSide, std::vector<std::uint8_t>(static_cast<std::size_t>(kSide) * kSide * 4)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Adding 0.5 measures from the centre of the pixel, which makes the disc symmetric in
            // a square of even side.
            if (std::hypot(x - kSide / 2 + 0.5, y - kSide / 2 + 0.5) > kSide * 0.4) continue;
            std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
            p[0] = 200, p[1] = 60, p[2] = 50, p[3] = 255;
        }
    }
    return picture;
}

/// Paints the pixels of a rectangle of `picture`.
void Paint(engine::Bitmap& picture, int left, int top, int width, int height, std::array<std::uint8_t, 4> rgba) {
    // Rows are taken to be kSide pixels long and nothing is clipped, so the rectangle must lie
    // inside a picture of that size. Old pixels are replaced, alpha included, not blended.
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) std::copy(rgba.begin(), rgba.end(), &picture.rgba[(static_cast<std::size_t>(y) * kSide + x) * 4]);
    }
}

// Two thumbnails make a single pair, so front() is the whole result.
PairScore Compare(const engine::Bitmap& first, const engine::Bitmap& second) {
    return ScorePairs({MakeThumbnail(engine::PixelView::Of(first)), MakeThumbnail(engine::PixelView::Of(second))}, Vision::Deuteranopia).front();
}

TEST(KindComparison, CountsSilhouetteAndPatternButNotClearPixels) {
    const engine::Bitmap plain = Disc();
    EXPECT_TRUE(Compare(plain, plain).LooksAlike());
    EXPECT_EQ(Compare(plain, plain).Score(), 0.0);

    engine::Bitmap clearLeaf = plain;
    Paint(clearLeaf, 0, 0, 12, 12, {40, 160, 40, 0});
    EXPECT_LT(Compare(plain, clearLeaf).Score(), 1e-9) << "a clear pixel shows the backdrop, whatever colour it keeps";

    engine::Bitmap leaf = plain;
    Paint(leaf, 0, 0, 12, 12, {40, 160, 40, 255});
    EXPECT_GT(Compare(plain, leaf).colour, 0.0) << "a leaf beyond the body changes the silhouette";

    engine::Bitmap striped = plain;
    // Eight columns one pixel wide, at x = 16, 20 and so on to 44, each 32 pixels tall.
    for (int x = 16; x < 48; x += 4) Paint(striped, x, 16, 1, 32, {90, 20, 20, 255});
    const PairScore stripes = Compare(plain, striped);
    EXPECT_GT(stripes.pattern, 0.0);
    EXPECT_GT(Compare(plain, striped).pattern, Compare(plain, leaf).pattern) << "stripes are more pattern than a corner's leaf";
}

// The built pictures of every skin: kinds close enough in size to be mistaken for each other in
// the box must look different to deuteranopes, protanopes and in grey, so that a later change to
// the art cannot quietly make two of them alike.
TEST(KindComparison, EverySkinsKindsOfCloseSizesLookApartToEveryVision) {
    std::ifstream in(std::filesystem::path(ORCHARD_TEST_DATA_DIR) / "fruits.json");
    const nlohmann::json fruits = nlohmann::json::parse(in);
    const std::vector<double> radii = orchard::colorblind::Radii(fruits);
    std::set<std::string> checked;  // the glasses skin wears the basic bodies
    for (int skin = 0; skin < orchard::colorblind::SkinCount(fruits); ++skin) {
        // insert tells whether the body name is new, so skins that share their pictures are scored
        // once.
        if (!checked.insert(fruits["skins"][skin]["body"].get<std::string>()).second) continue;
        std::vector<Thumbnail> kinds;
        for (const std::filesystem::path& file : orchard::colorblind::BodyPictures(fruits, skin, ORCHARD_TEST_ART_DIR)) {
            std::optional<Thumbnail> thumbnail = orchard::colorblind::LoadThumbnail(file);
            // This has to end the test on a picture that cannot be loaded, because the optional is
            // dereferenced next.
            ASSERT_TRUE(thumbnail) << file;
            kinds.push_back(std::move(*thumbnail));
        }
        for (Vision vision : kEveryVision) {
            for (const PairScore& pair : ScorePairs(kinds, vision)) {
                // The pair's indices count kinds and serve for radii as well, so both lists must
                // be in the same order. Kinds of clearly different size are allowed to look alike.
                if (orchard::colorblind::SizesTellApart(radii[pair.first], radii[pair.second])) continue;
                EXPECT_FALSE(pair.LooksAlike()) << "skin " << skin << ", kinds " << pair.first + 1 << " and " << pair.second + 1 << ", "
                                                << NameOf(vision) << ": " << pair.colour << " + " << pair.pattern << " is below "
                                                << orchard::colorblind::kLookAlikeBelow;
            }
        }
    }
}

}  // namespace
