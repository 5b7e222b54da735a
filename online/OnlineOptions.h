#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orchard {

/// The phone platforms the game service has a backend for.
enum class PlatformKind { Android, IOS };

/// "android" or "ios", as the runner takes them; nullopt for anything else.
[[nodiscard]] std::optional<PlatformKind> ParsePlatformKind(std::string_view name);

/// How this run reaches the online services. The desktop has no phone platform and no network
/// services: their stand-ins run locally, and a run can say which platform to play, that the
/// network is down, which service folder to share with other installs and the player's name.
struct OnlineOptions {
    PlatformKind platform = PlatformKind::Android;
    /// Every online call fails as without a network: sign-in, leaderboards, cloud, ping.
    bool offline = false;
    /// The game service's folder; empty for `<data folder>/services`. Installs that name one
    /// folder share its leaderboards.
    std::filesystem::path servicesFolder;
    /// The display name a first sign-in creates the player with; empty for the data's default.
    std::string playerName;
};

}  // namespace orchard
