#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orchard::assetcheck {

/// What the check compares.
struct CheckInput {
    /// The project's root; referrers are named relative to it.
    std::filesystem::path root;
    /// The designer data folder, which is also an asset folder of the game.
    std::filesystem::path data;
    /// The art and sound sources; their top folders are where asset names start.
    std::filesystem::path assets;
    /// A list of every file the build makes into its asset folder, one relative name a line.
    std::filesystem::path made;
    /// Folders whose C++ sources (.cpp, .h) are the game's.
    std::vector<std::filesystem::path> sources;
};

/// One line for every asset the game refers to that neither the build makes nor data/ holds,
/// naming the asset and who refers to it, and one for every asset name built in code; empty when
/// all is well. Files it cannot read are lines too.
[[nodiscard]] std::vector<std::string> CheckAssets(const CheckInput& input);

}  // namespace orchard::assetcheck
