#pragma once

#include <string>

namespace orchard {

/// Keeps a player id in the device's keychain on iOS and macOS. This build runs on neither, so
/// each operation only warns, and nothing is kept.
class KeyChain {
public:
    /// The stored player id; here always empty.
    [[nodiscard]] static std::string GetKeyChainUser();
    static void SetKeyChainUser(const std::string& userId);
    static void DeleteKeyChainUser();
};

}  // namespace orchard
