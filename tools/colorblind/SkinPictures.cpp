/*
 * Reads the skin count, the kinds' radii and a skin's picture paths from the fruit JSON; both
 * lists follow the order of "kinds", so one index means the same kind in each.
 */
#include "tools/colorblind/SkinPictures.h"

#include <string>

namespace orchard::colorblind {

int SkinCount(const nlohmann::json& fruits) { return static_cast<int>(fruits.at("skins").size()); }

std::vector<double> Radii(const nlohmann::json& fruits) {
    std::vector<double> radii;
    for (const nlohmann::json& kind : fruits.at("kinds")) radii.push_back(kind.at("radius").get<double>());
    return radii;
}

std::vector<std::filesystem::path> BodyPictures(const nlohmann::json& fruits, int skin, const std::filesystem::path& artFolder) {
    const std::string pattern = fruits.at("skins").at(skin).at("body").get<std::string>();
    const std::size_t slot = pattern.find("{0}");
    std::vector<std::filesystem::path> files;
    for (std::size_t kind = 0; kind < fruits.at("kinds").size(); ++kind) {
        std::string name = pattern;
        // Numbers start at 1 and are padded to two digits: index 8 gives "09", index 9 gives "10".
        // Only the first "{0}" is replaced.
        if (slot != std::string::npos) name.replace(slot, 3, (kind < 9 ? "0" : "") + std::to_string(kind + 1));
        files.push_back(artFolder / name);
    }
    return files;
}

}  // namespace orchard::colorblind
