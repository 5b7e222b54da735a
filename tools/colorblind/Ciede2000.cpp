/*
 * Converts linear RGB to L*a*b* and measures how different two such colours look. LabFromLinear
 * goes through XYZ, scaled so that white is about 1 on each axis. Ciede2000 takes two of its
 * results, splits their distance into lightness, chroma and hue, and divides each part by a weight
 * that depends on where the pair lies. Hues stay in degrees between steps and become radians only
 * inside a sine or cosine. No state is kept between calls.
 */
#include "tools/colorblind/Ciede2000.h"

#include <cmath>
#include <numbers>

namespace orchard::colorblind {

namespace {

// The D65 white point of sRGB, Y = 1.
constexpr double kWhiteX = 0.95047;
constexpr double kWhiteZ = 1.08883;

[[nodiscard]] double LabCurve(double t) {
    // The two branches meet here: the cube root of 216/24389 is 6/29, and the line gives (8 + 16)
    // / 116, the same value. The straight part keeps the slope finite near black.
    constexpr double kEdge = 216.0 / 24389.0;
    constexpr double kSlope = 24389.0 / 27.0;
    return t > kEdge ? std::cbrt(t) : (kSlope * t + 16.0) / 116.0;
}

[[nodiscard]] double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
[[nodiscard]] double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

/// The hue angle in degrees, 0 to 360; 0 for a grey, as the formula's authors define it.
[[nodiscard]] double Hue(double b, double a) {
    if (a == 0.0 && b == 0.0) return 0.0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0.0 ? h + 360.0 : h;
}

}  // namespace

Lab LabFromLinear(LinearRgb c) {
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / kWhiteX;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / kWhiteZ;
    const double fx = LabCurve(x);
    const double fy = LabCurve(y);
    const double fz = LabCurve(z);
    // Greys have nearly equal fx, fy and fz, so a and b come out near 0; white gives l near 100.
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Ciede2000(const Lab& first, const Lab& second) {
    const double pow25to7 = 6103515625.0;  // 25^7
    const double meanChroma = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2.0;
    const double c7 = std::pow(meanChroma, 7.0);
    // Near 0.5 for greyish pairs and near 0 for vivid ones, so only weak colours have their a axis
    // stretched. The added constant keeps the division defined when both chromas are 0.
    const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + pow25to7)));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double c1 = std::hypot(a1, first.b);
    const double c2 = std::hypot(a2, second.b);
    const double h1 = Hue(first.b, a1);
    const double h2 = Hue(second.b, a2);

    const double deltaL = second.l - first.l;
    const double deltaC = c2 - c1;
    double deltaHue = 0.0;
    // A grey has no hue, so its pair keeps a hue difference of 0.
    if (c1 * c2 != 0.0) {
        deltaHue = h2 - h1;
        // Takes the short way round the circle: from 350 to 10 degrees is -340, which becomes 20.
        if (deltaHue > 180.0) deltaHue -= 360.0;
        else if (deltaHue < -180.0) deltaHue += 360.0;
    }
    // A chord length rather than an angle, so it can be combined with deltaL and deltaC.
    const double deltaH = 2.0 * std::sqrt(c1 * c2) * std::sin(Radians(deltaHue / 2.0));

    const double meanL = (first.l + second.l) / 2.0;
    const double meanC = (c1 + c2) / 2.0;
    double meanHue = h1 + h2;
    if (c1 * c2 != 0.0) {
        // Hues 350 and 10 lie 340 apart and add up to 360, so the mean is 0, not the opposite hue
        // 180. With a grey in the pair the sum is left whole: Hue gave 0 for it, so the sum is the
        // other colour's hue.
        if (std::abs(h1 - h2) <= 180.0) meanHue /= 2.0;
        else meanHue = meanHue < 360.0 ? (meanHue + 360.0) / 2.0 : (meanHue - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(meanHue - 30.0)) + 0.24 * std::cos(Radians(2.0 * meanHue)) +
                     0.32 * std::cos(Radians(3.0 * meanHue + 6.0)) - 0.20 * std::cos(Radians(4.0 * meanHue - 63.0));
    const double lightnessOffset = (meanL - 50.0) * (meanL - 50.0);
    const double sL = 1.0 + 0.015 * lightnessOffset / std::sqrt(20.0 + lightnessOffset);
    const double sC = 1.0 + 0.045 * meanC;
    const double sH = 1.0 + 0.015 * meanC * t;
    const double meanC7 = std::pow(meanC, 7.0);
    const double rC = 2.0 * std::sqrt(meanC7 / (meanC7 + pow25to7));
    // Peaks at 30 for a mean hue of 275 and fades quickly on both sides, so the cross term matters
    // only around blue.
    const double turn = 30.0 * std::exp(-std::pow((meanHue - 275.0) / 25.0, 2.0));
    const double rT = -std::sin(Radians(2.0 * turn)) * rC;

    const double l = deltaL / sL;
    const double c = deltaC / sC;
    const double h = deltaH / sH;
    // The root stays real: rT lies between -2 sin 60, about -1.73, and 0, so the cross term cannot
    // outweigh c * c + h * h, which is at least 2 |c * h|.
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

}  // namespace orchard::colorblind
