/*
 * Loads the whole recipe as text, then parses, renders and writes it, so a recipe that fails to
 * parse or render never reaches the writing step.
 */
#include "tools/synth/RenderRecipeFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/synth/RecipeError.h"
#include "tools/synth/RecipeParser.h"
#include "tools/synth/Renderer.h"
#include "tools/synth/Wav.h"

namespace orchard::synth {

void RenderRecipeFile(const std::filesystem::path& recipeFile, const std::filesystem::path& wavFile) {
    std::ifstream in(recipeFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error(recipeFile.string() + ": cannot read the recipe");
    try {
        WriteWav(wavFile, Render(ParseRecipe(text.str())));
    } catch (const RecipeError& error) {
        // RecipeError knows only the place inside the recipe, so the file's name is added here;
        // other exceptions pass through unchanged.
        throw std::runtime_error(recipeFile.string() + ": " + error.what());
    }
}

}  // namespace orchard::synth
