#include "app/OnlineSummary.h"

#include <memory>

#include "app/RunSummary.h"
#include "engine/Engine.h"
#include "gameplay/GameManager.h"
#include "online/CloudData.h"
#include "online/Platform.h"

namespace orchard {

void RefreshLeaderboardAfterPlay(engine::Engine& engine) {
    Platform* platform = Platform::Instance();
    GameManager* game = GameManager::Instance();
    if (platform == nullptr || game == nullptr || game->Stats().games == 0 || !platform->Authenticated()) return;
    // The refresh answers once per page: the top and the page around the player.
    auto answered = std::make_shared<int>(0);
    platform->ForcedUpdateAllTimeLeaderboard([answered] { ++*answered; });
    // Nothing of the game moves meanwhile, so the summary's other figures are the run's.
    game->Pause();
    for (int frame = 0; frame < kMostLeaderboardWaitFrames && *answered < 2; ++frame) engine.Frame();
    game->Resume();
}

void AddOnlineFigures(RunSummary& summary, const CloudData& record) {
    Platform* platform = Platform::Instance();
    summary.Set("signed_in", platform != nullptr && platform->Authenticated());
    summary.Set("best_score", record.MaxScore);
    const LeaderboardInfo* mine = platform ? &platform->MyAllTimeLeaderboard() : nullptr;
    const bool known = mine != nullptr && !mine->UserID().empty();
    summary.Set("rank", known ? mine->Rank() : -1);
    summary.Set("leaderboard_score", known ? mine->Value() : 0);
}

}  // namespace orchard
