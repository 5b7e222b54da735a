#include "tools/colorblind/KindComparison.h"

#include <array>
#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/PngFile.h"
#include "tools/colorblind/Ciede2000.h"

namespace orchard::colorblind {

namespace {

// The inside of the box as a fruit sits in it: the pale glass over the cream background.
constexpr LinearRgb kBackdrop{0.86, 0.78, 0.64};

/// The 256 sRGB levels in linear light, looked up rather than recomputed for every channel.
[[nodiscard]] const std::array<double, 256>& LinearLevels() {
    static const std::array<double, 256> levels = [] {
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i) table[i] = LinearFromSrgb(static_cast<std::uint8_t>(i));
        return table;
    }();
    return levels;
}

}  // namespace

Thumbnail MakeThumbnail(const engine::PixelView& picture, int side) {
    const auto& linear = LinearLevels();
    Thumbnail thumbnail{side, std::vector<LinearRgb>(static_cast<std::size_t>(side) * side)};
    for (int ty = 0; ty < side; ++ty) {
        const int y0 = ty * picture.height / side;
        const int y1 = (ty + 1) * picture.height / side;
        for (int tx = 0; tx < side; ++tx) {
            const int x0 = tx * picture.width / side;
            const int x1 = (tx + 1) * picture.width / side;
            // Averaged with alpha weights (premultiplied), so a cell half covered by a leaf's edge
            // shows half leaf and half backdrop.
            LinearRgb sum;
            double coverage = 0.0;
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* row = picture.Row(y);
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
                    const double alpha = p[3] / 255.0;
                    sum.r += linear[p[0]] * alpha;
                    sum.g += linear[p[1]] * alpha;
                    sum.b += linear[p[2]] * alpha;
                    coverage += alpha;
                }
            }
            const double count = static_cast<double>((x1 - x0) * (y1 - y0));
            const double uncovered = 1.0 - coverage / count;
            thumbnail.pixels[static_cast<std::size_t>(ty) * side + tx] = {sum.r / count + uncovered * kBackdrop.r,
                                                                          sum.g / count + uncovered * kBackdrop.g,
                                                                          sum.b / count + uncovered * kBackdrop.b};
        }
    }
    return thumbnail;
}

std::optional<Thumbnail> LoadThumbnail(const std::filesystem::path& file, int side) {
    const engine::DecodedPng png = engine::DecodePng(file);
    if (png.Empty()) return std::nullopt;
    return MakeThumbnail(png.Pixels(), side);
}

namespace {

/// What a glance takes in of a picture's pattern: per block of the thumbnail, how much lightness
/// changes from a pixel to its right and to its lower neighbour. Stripes, nets, dots and scales
/// give different pairs of figures; a plain body gives small ones; where the dots fall does not
/// matter. Lightness alone, as the eye resolves fine detail in lightness, not in hue.
struct Texture {
    std::vector<double> across;
    std::vector<double> down;
};

[[nodiscard]] Texture TextureOf(const std::vector<Lab>& lab, int side) {
    const int blocks = side / kPatternBlock;
    Texture texture{std::vector<double>(static_cast<std::size_t>(blocks) * blocks), std::vector<double>(static_cast<std::size_t>(blocks) * blocks)};
    const auto lightness = [&](int x, int y) { return lab[static_cast<std::size_t>(std::min(y, side - 1)) * side + std::min(x, side - 1)].l; };
    for (int y = 0; y < blocks * kPatternBlock; ++y) {
        for (int x = 0; x < blocks * kPatternBlock; ++x) {
            const std::size_t block = static_cast<std::size_t>(y / kPatternBlock) * blocks + x / kPatternBlock;
            texture.across[block] += std::abs(lightness(x + 1, y) - lightness(x, y));
            texture.down[block] += std::abs(lightness(x, y + 1) - lightness(x, y));
        }
    }
    for (std::size_t i = 0; i < texture.across.size(); ++i) {
        texture.across[i] /= kPatternBlock * kPatternBlock;
        texture.down[i] /= kPatternBlock * kPatternBlock;
    }
    return texture;
}

[[nodiscard]] double PatternDifference(const Texture& first, const Texture& second) {
    double total = 0.0;
    for (std::size_t i = 0; i < first.across.size(); ++i) {
        total += std::abs(first.across[i] - second.across[i]) + std::abs(first.down[i] - second.down[i]);
    }
    return kPatternWeight * total / static_cast<double>(first.across.size());
}

}  // namespace

bool SizesTellApart(double radius, double otherRadius) {
    return std::max(radius, otherRadius) >= kSizeTellsApartFrom * std::min(radius, otherRadius);
}

std::vector<PairScore> ScorePairs(const std::vector<Thumbnail>& kinds, Vision vision) {
    std::vector<std::vector<Lab>> seen;
    std::vector<Texture> textures;
    seen.reserve(kinds.size());
    for (const Thumbnail& kind : kinds) {
        assert(kind.side == kinds.front().side);
        std::vector<Lab>& lab = seen.emplace_back();
        lab.reserve(kind.pixels.size());
        for (const LinearRgb& pixel : kind.pixels) lab.push_back(LabFromLinear(Simulate(vision, pixel)));
        textures.push_back(TextureOf(lab, kind.side));
    }
    std::vector<PairScore> scores;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            double total = 0.0;
            for (std::size_t p = 0; p < seen[i].size(); ++p) total += Ciede2000(seen[i][p], seen[j][p]);
            const double colour = total / static_cast<double>(seen[i].size());
            scores.push_back({static_cast<int>(i), static_cast<int>(j), colour, PatternDifference(textures[i], textures[j])});
        }
    }
    return scores;
}

engine::Bitmap Simulated(const engine::PixelView& picture, Vision vision) {
    const auto& linear = LinearLevels();
    engine::Bitmap out{picture.width, picture.height, std::vector<std::uint8_t>(static_cast<std::size_t>(picture.width) * picture.height * 4)};
    std::uint8_t* to = out.rgba.data();
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* from = picture.Row(y);
        for (int x = 0; x < picture.width; ++x, from += 4, to += 4) {
            const LinearRgb seen = Simulate(vision, {linear[from[0]], linear[from[1]], linear[from[2]]});
            to[0] = SrgbFromLinear(seen.r);
            to[1] = SrgbFromLinear(seen.g);
            to[2] = SrgbFromLinear(seen.b);
            to[3] = from[3];
        }
    }
    return out;
}

}  // namespace orchard::colorblind
