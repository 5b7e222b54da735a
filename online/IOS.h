#pragma once

#include <string>

#include "online/AnswerLater.h"
#include "online/IPlatform.h"
#include "online/ServiceProfiles.h"

namespace sdk {
class GameService;
}

namespace orchard {

/// The iOS backend: sign-in, scores, profiles and the leaderboard screen through the engine's
/// social interface. The service shows one page whatever span is asked for, so the daily and the
/// all-time views hold the same; it has no cloud store, so cloud calls answer failure. Answers
/// every call that takes a callback, with failure while signed out (see `IPlatform`).
class IOS : public IPlatform {
public:
    IOS(sdk::GameService& service, std::string leaderboardId);

    [[nodiscard]] PlatformKind Kind() const override { return PlatformKind::IOS; }
    [[nodiscard]] std::string ScoreLeaderboardId() const override { return leaderboardId_; }
    [[nodiscard]] bool Authenticated() const override;
    void Initialize() override {}
    void Login(LoginCallback callback) override;
    void Logout() override {}
    void LoadLeaderboard(const std::string& id, int rowCount, LeaderboardPosition position, LeaderboardUpdateCycle cycle,
                         LeaderboardCallback callback) override;
    void ReportLeaderboard(const std::string& id, std::int64_t score, ResultCallback callback) override;
    void LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) override;
    void ShowAllLeaderboardUI() override;
    void ShowDailyLeaderboardUI() override {}
    void ShowAllTimeLeaderboardUI() override {}
    void SaveCloud(const std::string& key, const std::string& value, ResultCallback onSaved) override;
    void LoadCloud(const std::string& key, CloudLoadCallback onLoaded) override;
    void DeleteCloud(const std::string& key, ResultCallback onDeleted) override;

private:
    sdk::GameService& service_;
    std::string leaderboardId_;
    ProfileBook userProfiles_;
    Later later_;
};

}  // namespace orchard
