#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"
#include "tools/colorblind/ColourVision.h"

namespace orchard::colorblind {

/// Pixels a side the kinds are compared at: the smallest the game shows a fruit (a slot of the
/// ring of evolution, 40 px). Detail finer than that is a bonus for the larger views, never the
/// only thing that tells two kinds apart.
inline constexpr int kThumbnailSide = 64;
/// Pixels a side of the blocks whose pattern is compared.
inline constexpr int kPatternBlock = 8;
/// What a pattern difference counts for against a colour difference: a pattern covers a fraction of
/// the body, a colour all of it, yet a plain body beside a hatched one reads as different as two
/// colours do.
inline constexpr double kPatternWeight = 3.0;

/// Below this score two kinds count as looking alike. Two round bodies of one simulated colour with
/// no cue of their own score under 11; a crown and a hatch, or a clear step in lightness, take a
/// pair over 16.
inline constexpr double kLookAlikeBelow = 15.0;

/// Kinds whose catalogue radii differ by this factor or more (twice the area) are told apart by their
/// size in the box, whatever their pictures; only closer kinds must differ in looks.
inline constexpr double kSizeTellsApartFrom = 1.4;

[[nodiscard]] bool SizesTellApart(double radius, double otherRadius);

/// A picture shrunk to a small square and laid over the box's backdrop, in linear light.
struct Thumbnail {
    int side = 0;
    std::vector<LinearRgb> pixels;
};

/// `picture` (straight RGBA, at least `side` pixels a side) averaged down to `side` x `side`.
[[nodiscard]] Thumbnail MakeThumbnail(const engine::PixelView& picture, int side = kThumbnailSide);
/// The thumbnail of a PNG file; nullopt (one error line) when it cannot be decoded.
[[nodiscard]] std::optional<Thumbnail> LoadThumbnail(const std::filesystem::path& file, int side = kThumbnailSide);

/// How different two kinds look to one vision.
struct PairScore {
    int first = 0;
    int second = 0;
    /// Mean CIEDE2000 per pixel.
    double colour = 0.0;
    /// Mean difference of the blocks' lightness changes, weighted by kPatternWeight.
    double pattern = 0.0;

    [[nodiscard]] double Score() const { return colour + pattern; }
    [[nodiscard]] bool LooksAlike(double threshold = kLookAlikeBelow) const { return Score() < threshold; }
};

/// How different the simulated thumbnails of every pair of kinds look, (0, 1), (0, 2) ... (n-2, n-1):
/// the mean CIEDE2000 per pixel counts colour, silhouette (a leaf against the backdrop) and the
/// layout of markings; the pattern term adds the texture a per-pixel mean undervalues (a hatch
/// whose lines fall elsewhere than another's). The thumbnails must share one side.
[[nodiscard]] std::vector<PairScore> ScorePairs(const std::vector<Thumbnail>& kinds, Vision vision);

/// `picture` as someone with `vision` sees it, alpha kept.
[[nodiscard]] engine::Bitmap Simulated(const engine::PixelView& picture, Vision vision);

}  // namespace orchard::colorblind
