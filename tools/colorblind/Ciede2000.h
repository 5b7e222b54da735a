#pragma once

#include "tools/colorblind/ColourVision.h"

namespace orchard::colorblind {

/// CIE 1976 L*a*b*, D65 white.
struct Lab {
    double l = 0.0;
    double a = 0.0;
    double b = 0.0;
};

[[nodiscard]] Lab LabFromLinear(LinearRgb colour);

/// The CIEDE2000 colour difference (Sharma, Wu and Dalal 2005), with kL = kC = kH = 1: about 1 is
/// the smallest difference a person notices side by side.
[[nodiscard]] double Ciede2000(const Lab& first, const Lab& second);

}  // namespace orchard::colorblind
