#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace sdk {

/// A leaderboard the service hosts for the game.
struct LeaderboardConfig {
    std::string id;
    std::string title;
};

/// One score on a leaderboard, as both clients hand it over.
struct LeaderboardScore {
    std::string leaderboardId;
    std::string userId;
    std::string userName;
    std::int32_t rank = 0;
    std::int64_t value = 0;
    std::string formattedValue;
    /// When it was submitted, UTC seconds.
    std::int64_t date = 0;
};

/// A page of one leaderboard; not `valid` when the request failed.
struct LeaderboardScoreData {
    bool valid = false;
    std::string id;
    std::string title;
    /// The signed-in player's own score in the span, when there is one.
    std::optional<LeaderboardScore> playerScore;
    std::vector<LeaderboardScore> scores;
};

/// Numbered as the engine's social interface numbers them.
enum class UserState { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };

struct PlayerProfile {
    std::string id;
    std::string userName;
    bool isFriend = false;
    UserState state = UserState::Offline;
    /// The picture the service drew for the player.
    std::shared_ptr<const engine::Texture> image;
};

}  // namespace sdk
