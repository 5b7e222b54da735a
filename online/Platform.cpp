#include "online/Platform.h"

#include "engine/log/Log.h"
#include "settings/SettingManager.h"

namespace orchard {

void Platform::OnSingletonAwake() {
    if (SettingManager* settings = SettingManager::Instance()) settings->Load();
}

void Platform::ReportScore(std::string_view leaderboardId, std::int64_t score) {
    engine::Log::DevInfo("Score {0} for {1} not reported: no game service backend", score, leaderboardId);
}

void Platform::ShowAllLeaderboardUI() {
    isLeaderboardShow_ = true;
    engine::Log::DevInfo("Leaderboards not shown: no game service backend");
}

}  // namespace orchard
