#pragma once

#include <string>

#include "online/AnswerLater.h"
#include "online/IPlatform.h"

namespace engine {
class Task;
}

namespace orchard {

/// The backend of a run that has none for its platform: never signed in, it answers every call
/// that takes a callback with failure on the next frame, so no caller of the facade waits.
class NoPlatform : public IPlatform {
public:
    /// `kind` is the run's platform, which it stands in for.
    explicit NoPlatform(PlatformKind kind);

    [[nodiscard]] PlatformKind Kind() const override { return kind_; }
    [[nodiscard]] std::string ScoreLeaderboardId() const override { return {}; }
    [[nodiscard]] bool Authenticated() const override { return false; }
    void Initialize() override {}
    void Login(LoginCallback callback) override;
    void Logout() override {}
    void LoadLeaderboard(const std::string& id, int rowCount, LeaderboardPosition position, LeaderboardUpdateCycle cycle,
                         LeaderboardCallback callback) override;
    void ReportLeaderboard(const std::string& id, std::int64_t score, ResultCallback callback) override;
    void LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) override;
    void ShowAllLeaderboardUI() override {}
    void ShowDailyLeaderboardUI() override {}
    void ShowAllTimeLeaderboardUI() override {}
    void SaveCloud(const std::string& key, const std::string& value, ResultCallback onSaved) override;
    void LoadCloud(const std::string& key, CloudLoadCallback onLoaded) override;
    void DeleteCloud(const std::string& key, ResultCallback onDeleted) override;

private:
    engine::Task Co_Answer(std::function<void()> answer);

    PlatformKind kind_;
    Later later_;
};

}  // namespace orchard
