#pragma once

namespace engine {
class Engine;
}

namespace orchard {

class CloudData;
class RunSummary;

/// The most frames a run waits after its end for the leaderboard to answer: the game service's
/// answer time is at most 5 s, 300 frames.
inline constexpr int kMostLeaderboardWaitFrames = 600;

/// After a run that finished a game, asks for the all-time board now and runs frames, the game
/// paused, until both its pages have answered or `kMostLeaderboardWaitFrames` passed, so the
/// summary can tell where the run's scores stand.
void RefreshLeaderboardAfterPlay(engine::Engine& engine);

/// Adds the online figures to the run's summary: whether the game service is signed in, the
/// account record's best score, and the player's all-time rank and score on the board as the
/// last refresh left them (-1 and 0 when unknown).
void AddOnlineFigures(RunSummary& summary, const CloudData& record);

}  // namespace orchard
