#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "online/OnlineOptions.h"

namespace orchard {

/// The game service's account of the game, from `online.json`: the score leaderboard's id on
/// each platform and its title, the name a first sign-in gives, how long the desktop's stand-in
/// takes to answer, and the service's host, which the connectivity check pings.
class OnlineSetting {
public:
    static constexpr std::size_t kLongestLeaderboardId = 64;
    /// The desktop's game service is a local stand-in, so its host is this machine.
    static constexpr std::string_view kDefaultServiceHost = "127.0.0.1";

    [[nodiscard]] const std::string& LeaderboardId(PlatformKind platform) const {
        return platform == PlatformKind::Android ? androidLeaderboardId_ : iosLeaderboardId_;
    }
    [[nodiscard]] const std::string& LeaderboardTitle() const { return leaderboardTitle_; }
    [[nodiscard]] const std::string& DefaultPlayerName() const { return defaultPlayerName_; }
    [[nodiscard]] double LatencySeconds() const { return latencySeconds_; }
    /// Which hosts may be reached is for their users to decide: the connectivity check pings only
    /// this machine's.
    [[nodiscard]] const std::string& ServiceHost() const { return serviceHost_; }

    /// Reads what `root` holds; a missing or faulty value gives one error line naming its key and
    /// keeps what it held. An id is letters and digits.
    void Load(const nlohmann::json& root, std::string_view source);

private:
    std::string androidLeaderboardId_;
    std::string iosLeaderboardId_;
    std::string leaderboardTitle_ = "Score";
    std::string defaultPlayerName_ = "Player";
    double latencySeconds_ = 0.25;
    std::string serviceHost_{kDefaultServiceHost};
};

}  // namespace orchard
