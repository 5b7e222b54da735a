#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"
#include "online/IPlatform.h"

namespace engine {
class Task;
}

namespace orchard {

/// The phone platform's game service behind one facade: sign-in, the score leaderboard and the
/// cloud store. This build has no leaderboard backend, so nothing is reported; the cloud store
/// goes to the backend found among the facade's children, as the game service's own does.
class Platform : public engine::Singleton<Platform> {
public:
    /// Reports a finished game's score to the leaderboard `leaderboardId`.
    void ReportScore(std::string_view leaderboardId, std::int64_t score);
    /// Brings up the game service's own screen of every leaderboard.
    void ShowAllLeaderboardUI();
    /// Whether the game service's leaderboard screen was asked for (no interstitials meanwhile).
    [[nodiscard]] bool IsLeaderboardShow() const { return isLeaderboardShow_; }

    // The cloud store, as `IPlatform` promises it: every callback runs once, a frame or more
    // later; without a backend it says the call failed.
    void SaveCloud(const std::string& key, const std::string& value, IPlatform::ResultCallback onSaved);
    void LoadCloud(const std::string& key, IPlatform::CloudLoadCallback onLoaded);
    void DeleteCloud(const std::string& key, IPlatform::ResultCallback onDeleted);

protected:
    /// Loads the saved settings once per start, before the game service is signed in to.
    void OnSingletonAwake() override;

private:
    [[nodiscard]] IPlatform* Backend() const;
    engine::Task Co_AnswerNextFrame(std::function<void()> answer);

    bool isLeaderboardShow_ = false;
};

}  // namespace orchard
