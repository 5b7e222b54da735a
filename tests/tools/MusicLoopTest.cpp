/*
 * Renders the background music from its recipe and checks its length, its peak, that no checked
 * second is silent and that its end meets its beginning smoothly.
 */
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/SourceDir.h"
#include "tests/tools/Signal.h"
#include "tools/synth/SampleRate.h"

using orchard::testing::LargestStep;
using orchard::testing::Peak;

TEST(MusicLoop, TheBackgroundMusicIsLongQuieterThanEffectsAndJoinsItselfWithoutAJump) {
    std::ifstream in(orchard::testing::SourceDir() / "assets" / "sounds" / "BGM.json");
    std::ostringstream recipe;
    recipe << in.rdbuf();
    const std::vector<float> music = orchard::testing::RenderText(recipe.str());

    EXPECT_GE(music.size(), 64u * orchard::synth::kSampleRate);
    // In decibels of full scale: -6 is a peak of about 0.5.
    EXPECT_NEAR(20.0 * std::log10(Peak(music)), -6.0, 0.01);
    // The step from the last sample back to the first, which must not stand out from the steps
    // inside the music.
    const float seam = std::abs(music.back() - music.front());
    EXPECT_LT(seam, 0.01f);
    EXPECT_LE(seam, LargestStep(music));
    for (std::size_t second = 0; second + 1 < music.size() / orchard::synth::kSampleRate; ++second) {
        const std::span<const float> part = std::span(music).subspan(second * orchard::synth::kSampleRate, orchard::synth::kSampleRate);
        EXPECT_GT(Peak(part), 0.05f) << "no silent gap at " << second << " s";
    }
}
