#pragma once

#include <string_view>

#include "tools/synth/Recipe.h"

namespace orchard::synth {

/// Reads a recipe from its JSON text (comments allowed); the format is described in
/// assets/sounds/README.md. Throws RecipeError naming the place of the first problem.
[[nodiscard]] Recipe ParseRecipe(std::string_view text);

}  // namespace orchard::synth
