#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orchard::colorblind {

/// A colour in linear-light sRGB primaries, each channel 0 to 1.
struct LinearRgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

/// The ways of seeing a picture is checked under. The two dichromacies are the common red-green
/// colour blindnesses (about one man in seventeen has one of them or their milder forms); grey
/// stands for everything colour cannot carry at all: a dim screen, a grey-scale mode, the rarest
/// blindness.
enum class Vision { Deuteranopia, Protanopia, Greyscale, End };

inline constexpr std::array kEveryVision{Vision::Deuteranopia, Vision::Protanopia, Vision::Greyscale};

[[nodiscard]] std::string_view NameOf(Vision vision);
/// The vision of a lower-case name ("deuteranopia", "protanopia", "greyscale"); nullopt for any other.
[[nodiscard]] std::optional<Vision> VisionNamed(std::string_view name);

/// How `colour` looks to someone with `vision`, as the colour a typical eye would see in its place.
/// The dichromacies follow Machado, Oliveira and Fernandes (2009) at full severity; grey keeps the
/// colour's luminance.
[[nodiscard]] LinearRgb Simulate(Vision vision, LinearRgb colour);

/// An 8-bit sRGB channel in linear light.
[[nodiscard]] double LinearFromSrgb(std::uint8_t channel);
/// A linear channel (clamped to 0..1) as 8-bit sRGB, rounded.
[[nodiscard]] std::uint8_t SrgbFromLinear(double channel);

}  // namespace orchard::colorblind
