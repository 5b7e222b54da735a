#pragma once

#include <string>

#include "online/AnswerLater.h"
#include "online/IPlatform.h"
#include "online/ServiceProfiles.h"

namespace sdk {
class GameService;
class GamesClient;
}  // namespace sdk

namespace orchard {

/// The Android backend: sign-in, leaderboards and saved games through the Android-style
/// game-services client, profiles through the engine's social interface. Answers every call
/// that takes a callback, with failure while signed out (see `IPlatform`).
///
/// The phone build sets the screen to full screen whenever the app gains or loses focus; the
/// desktop keeps its window as the player left it, so nothing here listens to focus.
class Android : public IPlatform {
public:
    /// `leaderboardId` is the score board's resource id on the game service.
    Android(sdk::GameService& service, std::string leaderboardId);

    [[nodiscard]] PlatformKind Kind() const override { return PlatformKind::Android; }
    [[nodiscard]] std::string ScoreLeaderboardId() const override { return leaderboardId_; }
    [[nodiscard]] bool Authenticated() const override;
    void Initialize() override;
    void Login(LoginCallback callback) override;
    void Logout() override;
    void LoadLeaderboard(const std::string& id, int rowCount, LeaderboardPosition position, LeaderboardUpdateCycle cycle,
                         LeaderboardCallback callback) override;
    void ReportLeaderboard(const std::string& id, std::int64_t score, ResultCallback callback) override;
    void LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) override;
    void ShowAllLeaderboardUI() override;
    void ShowDailyLeaderboardUI() override;
    void ShowAllTimeLeaderboardUI() override;
    void SaveCloud(const std::string& key, const std::string& value, ResultCallback onSaved) override;
    void LoadCloud(const std::string& key, CloudLoadCallback onLoaded) override;
    void DeleteCloud(const std::string& key, ResultCallback onDeleted) override;

private:
    /// Requests the top ten of a span and lets the answer go: a check that the board answers.
    void RequestTopTen(LeaderboardUpdateCycle cycle);

    sdk::GameService& service_;
    std::string leaderboardId_;
    /// Taken at `Initialize`; nullptr before.
    sdk::GamesClient* binder_ = nullptr;
    ProfileBook userProfiles_;
    Later later_;
};

}  // namespace orchard
