#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace orchard {

/// The game's page in the phone platform's store, where a player rates it: the store's host and
/// the app's package identifier, as `store.json` names them.
struct StorePage {
    std::string host;
    std::string packageId;

    /// The page's secure address, https://<host>/store/apps/details?id=<packageId>; empty while
    /// either part is missing, so nothing is opened.
    [[nodiscard]] std::string Address() const;
    /// Reads both parts from `root`. A host that is no DNS name, or an identifier that is no
    /// package name (dotted segments of letters, digits and underscores, each led by a letter),
    /// gives one error line and keeps what it held: the address is built from them as they are,
    /// so neither may bring a character that changes what it points at.
    void Load(const nlohmann::json& root, std::string_view source);
};

}  // namespace orchard
