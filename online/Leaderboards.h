#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace orchard {

/// Where a leaderboard page starts: at the top, or around the signed-in player. The numbers are
/// the game service's.
enum class LeaderboardPosition : std::int32_t { TopScores = 1, PlayerCentered = 2 };

/// The game service's time spans of one leaderboard; the service decides when each starts over.
enum class LeaderboardUpdateCycle : std::int32_t { Daily = 1, Weekly = 2, AllTime = 3 };

enum class PlatformUserState : std::int32_t { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };

/// A player as the game service shows them beside a leaderboard entry.
struct UserProfile {
    std::string UserName;
    std::string Id;
    bool IsFriend = false;
    /// The player's picture; none until the service delivered one.
    std::shared_ptr<const engine::Texture> Image;
    PlatformUserState State = PlatformUserState::Offline;
};

/// One entry of a leaderboard page.
struct LeaderboardElement {
    std::string LeaderboardId;
    std::string UserID;
    std::int32_t Rank = -1;
    std::int64_t Value = 0;
    std::string FormattedValue;
    UserProfile Profile;
};

/// One loaded page, as a backend hands it to the facade. Its entries are shared, not copied, by
/// the views that keep the page.
struct LeaderboardData {
    std::string Id;
    std::string Title;
    /// The signed-in player's id, when the page knows the player's score; then their rank and
    /// score too, else `Rank` is -1.
    std::string UserID;
    std::int32_t Rank = -1;
    std::int64_t Value = 0;
    std::string FormattedValue;
    std::vector<std::shared_ptr<const LeaderboardElement>> Scores;
    UserProfile Profile;
};

}  // namespace orchard
