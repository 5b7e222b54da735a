#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "online/Leaderboards.h"
#include "online/OnlineOptions.h"

namespace orchard {

/// A phone platform's game service as the facade (`Platform`) uses it: sign-in, the score
/// leaderboard, player profiles, the service's own leaderboard screen and a keyed cloud store.
/// One backend per platform, each a component on a child object of the facade.
///
/// Every callback runs on the main thread, a frame or more after the call, and every call that
/// takes one answers it exactly once, with failure when the player is not signed in or the
/// network is down: a caller never waits for an answer that will not come.
class IPlatform : public engine::Component {
public:
    using LoginCallback = std::function<void(bool success, const std::string& reason)>;
    /// `data` is null when the load failed.
    using LeaderboardCallback = std::function<void(bool success, const LeaderboardData* data)>;
    using ResultCallback = std::function<void(bool success)>;
    /// Every profile the backend has loaded so far, not only the ones asked for; null when the
    /// service gave no answer.
    using UsersCallback = std::function<void(const std::vector<UserProfile>* profiles)>;
    using CloudLoadCallback = std::function<void(bool success, const std::string& value)>;

    /// The platform this backend serves; the facade picks the backend of the run's platform.
    [[nodiscard]] virtual PlatformKind Kind() const = 0;
    /// Id of the game's one score leaderboard on this platform.
    [[nodiscard]] virtual std::string ScoreLeaderboardId() const = 0;
    [[nodiscard]] virtual bool Authenticated() const = 0;
    virtual void Initialize() = 0;
    /// Signs in; already signed in, it answers success at once.
    virtual void Login(LoginCallback callback) = 0;
    virtual void Logout() = 0;
    virtual void LoadLeaderboard(const std::string& id, int rowCount, LeaderboardPosition position, LeaderboardUpdateCycle cycle,
                                 LeaderboardCallback callback) = 0;
    virtual void ReportLeaderboard(const std::string& id, std::int64_t score, ResultCallback callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) = 0;
    virtual void ShowAllLeaderboardUI() = 0;
    virtual void ShowDailyLeaderboardUI() = 0;
    virtual void ShowAllTimeLeaderboardUI() = 0;
    /// Stores `value` under `key` in the cloud store; `onSaved` may be empty.
    virtual void SaveCloud(const std::string& key, const std::string& value, ResultCallback onSaved) = 0;
    /// The text under `key`: (true, "") for a key never saved, (false, "") when it cannot be read.
    virtual void LoadCloud(const std::string& key, CloudLoadCallback onLoaded) = 0;
    /// `onDeleted` may be empty.
    virtual void DeleteCloud(const std::string& key, ResultCallback onDeleted) = 0;
};

}  // namespace orchard
