// orchard_synth: renders one sound recipe (assets/sounds/*.json) to a WAV file. The build runs it
// for every recipe; the game only ever loads the WAV files.
#include <exception>
#include <iostream>

#include "tools/synth/RenderRecipeFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: orchard_synth RECIPE.json OUTPUT.wav\n";
        return 2;
    }
    try {
        orchard::synth::RenderRecipeFile(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "orchard_synth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
