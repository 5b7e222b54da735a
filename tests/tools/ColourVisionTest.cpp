#include "tools/colorblind/ColourVision.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "tools/colorblind/Ciede2000.h"

namespace {

using orchard::colorblind::Ciede2000;
using orchard::colorblind::Lab;
using orchard::colorblind::LabFromLinear;
using orchard::colorblind::LinearFromSrgb;
using orchard::colorblind::LinearRgb;
using orchard::colorblind::Simulate;
using orchard::colorblind::Vision;

LinearRgb Hex(unsigned rgb) {
    return {LinearFromSrgb(static_cast<std::uint8_t>(rgb >> 16)), LinearFromSrgb(static_cast<std::uint8_t>(rgb >> 8)),
            LinearFromSrgb(static_cast<std::uint8_t>(rgb))};
}

double Difference(LinearRgb first, LinearRgb second) { return Ciede2000(LabFromLinear(first), LabFromLinear(second)); }

// Rows of the published test data of the formula (Sharma, Wu and Dalal 2005), chosen for the
// cases it handles apart: hues either side of zero, a grey, the blue region's rotation term, a
// large difference.
TEST(Ciede2000, MatchesThePublishedTestData) {
    struct Row {
        Lab first;
        Lab second;
        double expected;
    };
    const std::array rows{
        Row{{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        Row{{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        Row{{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
        Row{{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        Row{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(Ciede2000(row.first, row.second), row.expected, 1e-4) << row.first.l << " " << row.first.a << " " << row.first.b;
        EXPECT_NEAR(Ciede2000(row.second, row.first), row.expected, 1e-4) << "the difference is symmetric";
    }
}

TEST(ColourVision, GreysLookTheSameToEveryVision) {
    for (Vision vision : orchard::colorblind::kEveryVision) {
        for (double level : {0.0, 0.18, 1.0}) {
            EXPECT_LT(Difference(Simulate(vision, {level, level, level}), {level, level, level}), 0.5) << NameOf(vision) << " " << level;
        }
    }
}

// A red next to an olive green is the classic confusion of deuteranopes; protanopes, who see red
// dark, confuse it with a darker green instead. Blue against yellow stays clear to both, and grey
// keeps lightness only.
TEST(ColourVision, ConfusesTheColoursEachVisionConfusesAndNoOthers) {
    struct Case {
        Vision vision;
        unsigned first;
        unsigned second;
        bool confused;
    };
    const std::array cases{
        Case{Vision::Deuteranopia, 0xe03c31, 0x6a8c00, true},  Case{Vision::Deuteranopia, 0xe03c31, 0x486830, false},
        Case{Vision::Protanopia, 0xe03c31, 0x486830, true},    Case{Vision::Protanopia, 0xe03c31, 0x6a8c00, false},
        Case{Vision::Deuteranopia, 0xffd000, 0x3050e0, false}, Case{Vision::Protanopia, 0xffd000, 0x3050e0, false},
        Case{Vision::Greyscale, 0xe03c31, 0x00904a, true},     Case{Vision::Greyscale, 0xffd000, 0x3050e0, false},
    };
    for (const Case& c : cases) {
        const LinearRgb first = Hex(c.first);
        const LinearRgb second = Hex(c.second);
        const std::string what = std::string(NameOf(c.vision)) + " " + std::to_string(c.first) + " " + std::to_string(c.second);
        ASSERT_GT(Difference(first, second), 30.0) << what << ": the pair must differ clearly in full colour";
        const double seen = Difference(Simulate(c.vision, first), Simulate(c.vision, second));
        if (c.confused) EXPECT_LT(seen, 6.0) << what;
        else EXPECT_GT(seen, 15.0) << what;
    }
}

}  // namespace
