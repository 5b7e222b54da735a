/*
 * Runs the recipe renderer on real files in a temporary folder and checks what it leaves behind.
 * RenderError turns a thrown runtime_error into its text, so a test can compare that text and then
 * look for the output file. Good, malformed and absent recipes each take this path.
 */
#include "tools/synth/RenderRecipeFile.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/common/TemporaryFolder.h"

namespace {

// The one line the tool prints for a recipe it cannot render, or nothing when it renders.
std::string RenderError(const std::filesystem::path& recipe, const std::filesystem::path& wav) {
    try {
        orchard::synth::RenderRecipeFile(recipe, wav);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

}  // namespace

TEST(RenderRecipeFile, WritesTheSoundOfAGoodRecipe) {
    const orchard::testing::TemporaryFolder folder;
    const auto recipe = folder.Path() / "blip.json";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // recipe before RenderError reads it.
    std::ofstream(recipe) << R"({ "voices": [ { "wave": "sine", "notes": "C5:0.1" } ] } // a comment is fine)";
    EXPECT_EQ(RenderError(recipe, folder.Path() / "blip.wav"), "");
    // A 44-byte header plus 0.1 s at 44100 Hz, 4410 samples of two bytes, makes 8864; the file
    // must be larger still.
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "blip.wav"), 44u + 2u * 4410u);
}

TEST(RenderRecipeFile, AMalformedRecipeGivesOneLineWithTheFileAndThePlaceAndWritesNothing) {
    const orchard::testing::TemporaryFolder folder;
    const auto recipe = folder.Path() / "broken.json";
    std::ofstream(recipe) << R"({ "voices": [ { "wave": "sine", "notes": [ { "note": "C5", "len": -1 } ] } ] })";
    const auto wav = folder.Path() / "broken.wav";
    const std::string error = RenderError(recipe, wav);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(error.rfind(recipe.string() + ": voices[0].notes[0].len: ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(wav));
}

TEST(RenderRecipeFile, AMissingRecipeIsNamed) {
    const orchard::testing::TemporaryFolder folder;
    const auto recipe = folder.Path() / "absent.json";
    const std::string error = RenderError(recipe, folder.Path() / "absent.wav");
    EXPECT_EQ(error.rfind(recipe.string() + ": ", 0), 0u) << error;
}
