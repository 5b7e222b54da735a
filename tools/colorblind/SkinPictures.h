#pragma once

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace orchard::colorblind {

/// How many skins the fruit data lists.
[[nodiscard]] int SkinCount(const nlohmann::json& fruits);

/// Every kind's catalogue radius, smallest kind first.
[[nodiscard]] std::vector<double> Radii(const nlohmann::json& fruits);

/// The built body pictures of every kind of skin `skin`, smallest kind first: the skin's `body`
/// pattern in the fruit data (data/fruits.json) with each kind's two-digit number, under the
/// build's art folder.
[[nodiscard]] std::vector<std::filesystem::path> BodyPictures(const nlohmann::json& fruits, int skin, const std::filesystem::path& artFolder);

}  // namespace orchard::colorblind
