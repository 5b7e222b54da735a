/*
 * Translates the social interface's calls into requests to GameService and reshapes the answers,
 * holding no state but the reference to the service. The service must therefore outlive this
 * object.
 */
#include "sdk/gameservice/Social.h"

#include "sdk/gameservice/GameService.h"

namespace sdk {

// Returns copies, so the result stays usable when the service's player changes; with no player it
// is empty and unauthenticated.
LocalUser Social::GetLocalUser() const {
    const StoredPlayer* player = service_.Player();
    return player ? LocalUser{player->id, player->name, true} : LocalUser{};
}

void Social::Authenticate(std::function<void(bool)> callback) {
    if (service_.IsSignedIn()) {
        // Handed to the service instead of being called here, so the callback does not run inside
        // Authenticate.
        service_.Answer([callback = std::move(callback)] {
            if (callback) callback(true);
        });
        return;
    }
    service_.SignIn(true, [callback = std::move(callback)](SignInStatus status) {
        if (callback) callback(status == SignInStatus::Success);
    });
}

void Social::LoadScores(const std::string& leaderboardId, std::function<void(const std::vector<LeaderboardScore>*)> callback) {
    service_.LoadScores(leaderboardId, PageStart::Top, TimeSpan::AllTime, kDefaultRowCount, false,
                        [callback = std::move(callback)](const LeaderboardScoreData& data) {
                            // The pointer leads into the service's data, so a callback should copy
                            // what it keeps. A valid board without scores gives an empty list, not
                            // nullptr.
                            if (callback) callback(data.valid ? &data.scores : nullptr);
                        });
}

void Social::ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback) {
    service_.SubmitScore(leaderboardId, score, std::move(callback));
}

void Social::LoadUsers(const std::vector<std::string>& userIds, std::function<void(const std::vector<PlayerProfile>*)> callback) {
    service_.LoadProfiles(userIds, std::move(callback));
}

void Social::ShowLeaderboardUI() { service_.ShowLeaderboards(); }

}  // namespace sdk
