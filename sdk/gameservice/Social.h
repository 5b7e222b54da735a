#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/gameservice/ServiceRecords.h"

namespace sdk {

class GameService;

/// The local user as the social interface shows it.
struct LocalUser {
    std::string id;
    std::string userName;
    bool authenticated = false;
};

/// The engine's social interface over the game service, as both backends use it: the local user
/// and its authentication, scores by the default request, score reports, profiles by id and the
/// service's leaderboard screen. Every call that takes a callback answers it once, a few frames
/// later.
class Social {
public:
    /// The default request: the top of the all-time span, everyone's scores.
    static constexpr int kDefaultRowCount = 25;

    explicit Social(GameService& service) : service_(service) {}

    [[nodiscard]] LocalUser GetLocalUser() const;
    /// Signs the local user in, making the install's player when it has none.
    void Authenticate(std::function<void(bool)> callback);
    /// The scores of the default request; nullptr when it failed.
    void LoadScores(const std::string& leaderboardId, std::function<void(const std::vector<LeaderboardScore>*)> callback);
    void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback);
    /// The profiles of the ids that belong to players; nullptr when the request failed.
    void LoadUsers(const std::vector<std::string>& userIds, std::function<void(const std::vector<PlayerProfile>*)> callback);
    void ShowLeaderboardUI();

private:
    GameService& service_;
};

}  // namespace sdk
