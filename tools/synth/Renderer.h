#pragma once

#include <vector>

#include "tools/synth/Recipe.h"

namespace orchard::synth {

/// Mixes every voice's notes into mono samples at kSampleRate and scales the whole so its loudest
/// sample sits at the recipe's peak. A loop is exactly its length long, and what sounds past its
/// end is added to its start, so it joins itself without a click. Throws RecipeError when the
/// recipe renders only silence.
[[nodiscard]] std::vector<float> Render(const Recipe& recipe);

}  // namespace orchard::synth
