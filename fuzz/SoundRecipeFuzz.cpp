// Sound recipes as a person may write them: any text. What the parser accepts must render in
// bounded time and memory to samples the WAV writer can hold, and anything else must be refused
// with a RecipeError, never another exception or a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "tools/synth/RecipeError.h"
#include "tools/synth/RecipeParser.h"
#include "tools/synth/Renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orchard::synth::Recipe recipe;
    std::vector<float> samples;
    try {
        recipe = orchard::synth::ParseRecipe(std::string_view(reinterpret_cast<const char*>(data), size));
        samples = orchard::synth::Render(recipe);
    } catch (const orchard::synth::RecipeError&) {
        return 0;
    }
    for (const float sample : samples) orchard::testing::Require(std::abs(sample) <= 1.0f, "every sample is finite and within full scale");
    return 0;
}
