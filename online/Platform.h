#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Singleton.h"

namespace orchard {

/// The phone platform's game service behind one facade: sign-in, the score leaderboard and the
/// cloud store. This build has no backend, so nothing is reported.
class Platform : public engine::Singleton<Platform> {
public:
    /// Reports a finished game's score to the leaderboard `leaderboardId`.
    void ReportScore(std::string_view leaderboardId, std::int64_t score);
    /// Brings up the game service's own screen of every leaderboard.
    void ShowAllLeaderboardUI();
    /// Whether the game service's leaderboard screen was asked for (no interstitials meanwhile).
    [[nodiscard]] bool IsLeaderboardShow() const { return isLeaderboardShow_; }

protected:
    /// Loads the saved settings once per start, before the game service is signed in to.
    void OnSingletonAwake() override;

private:
    bool isLeaderboardShow_ = false;
};

}  // namespace orchard
