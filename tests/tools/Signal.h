#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "tools/synth/RecipeParser.h"
#include "tools/synth/Renderer.h"

namespace orchard::testing {

inline std::vector<float> RenderText(std::string_view recipe) { return synth::Render(synth::ParseRecipe(recipe)); }

inline float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline float LargestStep(std::span<const float> samples) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

/// Sign changes per sample: twice the pitch over the sample rate for a plain tone, and a rough
/// measure of brightness for noise.
inline double ZeroCrossingRate(std::span<const float> samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
    return static_cast<double>(crossings) / static_cast<double>(samples.size());
}

inline std::span<const float> Quarter(const std::vector<float>& samples, std::size_t which) {
    const std::size_t quarter = samples.size() / 4;
    return std::span<const float>(samples).subspan(which * quarter, quarter);
}

}  // namespace orchard::testing
