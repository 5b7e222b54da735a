#include "online/Platform.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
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

IPlatform* Platform::Backend() const { return GetObject().GetComponentInChildren<IPlatform>(); }

engine::Task Platform::Co_AnswerNextFrame(std::function<void()> answer) {
    co_await engine::NextFrame();
    answer();
}

void Platform::SaveCloud(const std::string& key, const std::string& value, IPlatform::ResultCallback onSaved) {
    if (IPlatform* backend = Backend()) {
        backend->SaveCloud(key, value, std::move(onSaved));
    } else if (onSaved) {
        StartTask(Co_AnswerNextFrame([onSaved = std::move(onSaved)] { onSaved(false); }));
    }
}

void Platform::LoadCloud(const std::string& key, IPlatform::CloudLoadCallback onLoaded) {
    if (IPlatform* backend = Backend()) {
        backend->LoadCloud(key, std::move(onLoaded));
    } else if (onLoaded) {
        StartTask(Co_AnswerNextFrame([onLoaded = std::move(onLoaded)] { onLoaded(false, {}); }));
    }
}

void Platform::DeleteCloud(const std::string& key, IPlatform::ResultCallback onDeleted) {
    if (IPlatform* backend = Backend()) {
        backend->DeleteCloud(key, std::move(onDeleted));
    } else if (onDeleted) {
        StartTask(Co_AnswerNextFrame([onDeleted = std::move(onDeleted)] { onDeleted(false); }));
    }
}

}  // namespace orchard
