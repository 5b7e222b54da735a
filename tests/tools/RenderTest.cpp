#include "tools/synth/Renderer.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/Signal.h"
#include "tools/synth/RecipeError.h"

using orchard::testing::LargestStep;
using orchard::testing::Peak;
using orchard::testing::Quarter;
using orchard::testing::RenderText;
using orchard::testing::ZeroCrossingRate;

TEST(Render, TheSameRecipeRendersTheSameSamplesAndItsSeedPicksTheNoise) {
    const std::string recipe = R"({ "seed": SEED, "voices": [
        { "wave": "noise", "filter": { "type": "lowpass", "cutoff": 8000, "to": 300 },
          "notes": [ { "len": 0.01, "repeat": 20, "every": 0.02, "jitter": 0.01 } ] },
        { "wave": "square", "duty": 0.25, "vibrato": { "rate": 6, "depth": 0.3 }, "notes": "C5:0.1 E5 G5" } ] })";
    auto withSeed = [&recipe](std::string_view seed) {
        std::string text(recipe);
        const std::size_t at = text.find("SEED");
        return RenderText(text.substr(0, at).append(seed).append(text.substr(at + 4)));
    };
    const std::vector<float> first = withSeed("3");
    EXPECT_EQ(first, withSeed("3"));
    EXPECT_NE(first, withSeed("4"));
}

TEST(Render, TheLoudestSampleSitsAtTheRecipesPeak) {
    for (const double peakDb : {-1.0, -6.0, -20.0}) {
        const std::vector<float> samples = RenderText(R"({ "peak": )" + std::to_string(peakDb) + R"(,
            "voices": [ { "wave": "saw", "volume": 3, "notes": "C3+E3+G3+C4:1" } ] })");
        EXPECT_NEAR(Peak(samples), std::pow(10.0, peakDb / 20.0), 1e-6) << peakDb;
    }
}

TEST(Render, ANoteRisesFromSilenceAndFallsBackToIt) {
    // A saw starts at the bottom of its ramp: without the envelope the first sample would be a full-scale step.
    struct Case {
        const char* envelope;
        const char* note;
    };
    for (const Case c : {Case{R"({"attack": 0.001, "release": 0.001})", R"({"note": "C5", "len": 0.2})"},
                         Case{R"({"attack": 0.001, "decay": 0.05, "sustain": 0.3, "release": 0.02})", R"({"note": "G4", "len": 0.3})"},
                         Case{R"({"attack": 0.2, "release": 0.01})", R"({"note": "A4", "len": 0.05})"}}) {
        const std::vector<float> samples = RenderText(std::string(R"({ "voices": [ { "wave": "saw", "envelope": )") + c.envelope +
                                                      R"(, "notes": [ )" + c.note + " ] } ] }");
        ASSERT_GT(samples.size(), 100u);
        EXPECT_EQ(samples.front(), 0.0f) << c.envelope;
        EXPECT_LT(std::abs(samples.back()), 0.001f * Peak(samples)) << c.envelope;
        EXPECT_LT(Peak(std::span(samples).first(10)), 0.5f * Peak(samples)) << "the attack ramps in: " << c.envelope;
    }
}

TEST(Render, AGlideMovesThePitchTheWayItIsWritten) {
    struct Case {
        const char* from;
        const char* to;
        double lastOverFirst;
    };
    for (const Case c : {Case{"C4", "C6", 4.0}, Case{"C6", "C4", 0.25}}) {
        const std::vector<float> samples = RenderText(std::string(R"({ "voices": [ { "wave": "sine", "envelope": { "release": 0.001 },
            "notes": [ { "note": ")") + c.from + R"(", "to": ")" + c.to + R"(", "len": 1 } ] } ] })");
        const double ratio = ZeroCrossingRate(Quarter(samples, 3)) / ZeroCrossingRate(Quarter(samples, 0));
        // Across the quarters' middles (an eighth in and seven eighths in) the glide covers three quarters of its range.
        EXPECT_NEAR(std::log2(ratio), 0.75 * std::log2(c.lastOverFirst), 0.1) << c.from << " to " << c.to;
    }
}

TEST(Render, AFilterSweepMovesItsCutoffAcrossTheNote) {
    // Closing a low-pass takes the highs out of noise, so it crosses zero ever less often.
    const std::vector<float> darkening = RenderText(R"({ "voices": [ { "wave": "noise", "envelope": { "release": 0.001 },
        "filter": { "type": "lowpass", "cutoff": 8000, "to": 150 }, "notes": [ { "len": 1 } ] } ] })");
    EXPECT_LT(ZeroCrossingRate(Quarter(darkening, 3)), 0.5 * ZeroCrossingRate(Quarter(darkening, 0)));
    // Raising a high-pass far above a low tone takes the tone away.
    const std::vector<float> thinning = RenderText(R"({ "voices": [ { "wave": "sine", "envelope": { "release": 0.001 },
        "filter": { "type": "highpass", "cutoff": 20, "to": 10000 }, "notes": [ { "note": 200, "len": 1 } ] } ] })");
    EXPECT_LT(Peak(Quarter(thinning, 3)), 0.1f * Peak(Quarter(thinning, 0)));
}

TEST(Render, ALoopIsExactlyItsLengthAndWhatRingsPastItsEndPlaysFromItsStart) {
    // The note is held across the loop's end: cut off there, it would jump from full level to silence.
    const std::vector<float> samples = RenderText(R"({ "tempo": 120, "loop": 4,
        "voices": [ { "wave": "triangle", "envelope": { "attack": 0.01, "release": 0.3 },
                      "notes": [ { "at": 3, "note": "A3", "len": 2 } ] } ] })");
    ASSERT_EQ(samples.size(), 2u * 44100u);
    EXPECT_GT(Peak(std::span(samples).first(4410)), 0.3f * Peak(samples)) << "the held note goes on at the start";
    const float seam = std::abs(samples.front() - samples.back());
    EXPECT_LE(seam, LargestStep(samples)) << "the end flows into the start like any two neighbouring samples";
    EXPECT_LT(seam, 0.05f);
}

TEST(Render, ARecipeThatMakesNoSoundIsAnError) {
    // The second is too faint to scale up to its peak: its samples would come out infinite.
    for (const char* recipe : {R"({ "voices": [ { "wave": "sine", "volume": 0, "notes": "C4" } ] })",
                               R"({ "voices": [ { "wave": "sine", "volume": 1e-320, "notes": "C4" } ] })"}) {
        EXPECT_THROW((void)RenderText(recipe), orchard::synth::RecipeError) << recipe;
    }
}
