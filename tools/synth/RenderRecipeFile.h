#pragma once

#include <filesystem>

namespace orchard::synth {

/// Reads the recipe in `recipeFile`, renders it and writes it to `wavFile`. Throws
/// std::runtime_error with one line: the recipe file, the place in it, and what is wrong there.
void RenderRecipeFile(const std::filesystem::path& recipeFile, const std::filesystem::path& wavFile);

}  // namespace orchard::synth
