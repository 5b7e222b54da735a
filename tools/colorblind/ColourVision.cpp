/*
 * Moves colours between 8-bit sRGB and linear light, and changes a linear colour into what a given
 * vision makes of it. Two visions go through a 3 x 3 matrix, and the remaining case turns into a
 * grey of the same luminance. Names and enum values are tied together by position alone.
 */
#include "tools/colorblind/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace orchard::colorblind {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, table of simulation matrices, severity 1.0; they act on linear RGB.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// Rec. 709 / sRGB luminance weights.
constexpr std::array kLuminance{0.2126, 0.7152, 0.0722};

[[nodiscard]] LinearRgb Apply(const Matrix& m, LinearRgb c) {
    // The matrices have negative entries and some above 1, so results can leave the range: pure
    // blue under kDeuteranopia gives red -0.228, which becomes 0.
    const auto row = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
    return {row(0), row(1), row(2)};
}

// Must stay in the order of the Vision enumerators, as NameOf uses the value as the index.
constexpr std::array<std::string_view, 3> kNames{"deuteranopia", "protanopia", "greyscale"};

}  // namespace

// Vision::End has no name: at() throws std::out_of_range for it.
std::string_view NameOf(Vision vision) { return kNames.at(static_cast<std::size_t>(vision)); }

std::optional<Vision> VisionNamed(std::string_view name) {
    for (Vision vision : kEveryVision) {
        if (NameOf(vision) == name) return vision;
    }
    return std::nullopt;
}

LinearRgb Simulate(Vision vision, LinearRgb colour) {
    if (vision == Vision::Deuteranopia) return Apply(kDeuteranopia, colour);
    if (vision == Vision::Protanopia) return Apply(kProtanopia, colour);
    const double y = kLuminance[0] * colour.r + kLuminance[1] * colour.g + kLuminance[2] * colour.b;
    return {y, y, y};
}

double LinearFromSrgb(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t SrgbFromLinear(double channel) {
    const double c = std::clamp(channel, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    // The clamp above keeps the rounded value within 0 to 255, so the cast cannot wrap.
    return static_cast<std::uint8_t>(std::lround(encoded * 255.0));
}

}  // namespace orchard::colorblind
