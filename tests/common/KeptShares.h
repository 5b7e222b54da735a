#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace orchard::testing {

/// One share the desktop's share sheet kept: its description and the path of that file.
struct KeptShare {
    std::filesystem::path description;
    nlohmann::json record;
};

/// The shares kept in `folder` (the data folder's `shares/`), in the order of their names, which
/// is the order they were made in.
[[nodiscard]] inline std::vector<KeptShare> KeptShares(const std::filesystem::path& folder) {
    std::vector<KeptShare> shares;
    if (!std::filesystem::is_directory(folder)) return shares;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        shares.push_back({entry.path(), nlohmann::json::parse(in, nullptr, false)});
    }
    std::ranges::sort(shares, {}, &KeptShare::description);
    return shares;
}

}  // namespace orchard::testing
