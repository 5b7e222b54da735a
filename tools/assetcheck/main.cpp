// orchard_asset_check: fails the build when the game refers to an asset that the build does not
// make, so a missing picture or sound is found before anyone runs the game.
#include <iostream>
#include <string_view>

#include "tools/assetcheck/AssetCheck.h"

int main(int argc, char** argv) {
    orchard::assetcheck::CheckInput input;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--root") input.root = value;
        else if (option == "--data") input.data = value;
        else if (option == "--assets") input.assets = value;
        else if (option == "--made") input.made = value;
        else if (option == "--sources") input.sources.emplace_back(value);
    }
    if (input.root.empty() || input.data.empty() || input.assets.empty() || input.made.empty() || input.sources.empty()) {
        std::cerr << "usage: orchard_asset_check --root DIR --data DIR --assets DIR --made LIST --sources DIR [--sources DIR ...]\n";
        return 2;
    }
    const std::vector<std::string> problems = orchard::assetcheck::CheckAssets(input);
    for (const std::string& problem : problems) std::cerr << "error: " << problem << '\n';
    if (problems.empty()) return 0;
    std::cerr << "The build draws assets/NAME.svg to NAME.png, the fruit pictures per kind as data/fruits.json says, and renders "
                 "assets/sounds/NAME.json to sounds/NAME.wav (docs/architecture.md, Assets).\n";
    return 1;
}
