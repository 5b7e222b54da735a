#include "online/Platform.h"

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"
#include "framework/Language.h"
#include "framework/Variables.h"
#include "online/Android.h"
#include "online/CloudData.h"
#include "online/IOS.h"
#include "online/NoPlatform.h"
#include "online/OnlineSetting.h"
#include "online/PendingScore.h"
#include "sdk/gameservice/GameService.h"
#include "settings/FontManager.h"
#include "settings/Localization.h"
#include "settings/LocalizedString.h"
#include "settings/SettingManager.h"

namespace orchard {

namespace {

/// The service screen's words from the text table, in the language shown when it opens.
sdk::LeaderboardScreenTexts ScreenTextsOf(const GoogleSheetTable* table) {
    // Holds the pointer and parses at each call, so the text is looked up when it is asked for,
    // and the table must live as long as these functions are used.
    const auto row = [table](const char* pattern) { return [table, pattern] { return LocalizedString::Parse(table, pattern); }; };
    sdk::LeaderboardScreenTexts texts;
    if (table != nullptr) {
        texts.title = row("{leaderboard_title}");
        texts.daily = row("{leaderboard_daily}");
        texts.allTime = row("{leaderboard_all_time}");
        texts.unavailable = row("{leaderboard_unavailable}");
        texts.noScores = row("{ranking_no_scores}");
        texts.close = row("{leaderboard_close}");
    }
    // Looked up at each call, so a language change after the service is made still counts; null if
    // either singleton is absent.
    texts.font = []() -> std::shared_ptr<const engine::Font> {
        const Localization* localization = Localization::Instance();
        FontManager* fonts = FontManager::Instance();
        return localization && fonts ? fonts->FontFor(localization->CurrentLanguage().Value()) : nullptr;
    };
    texts.rightToLeft = [] {
        const Localization* localization = Localization::Instance();
        return localization != nullptr && IsRightToLeft(localization->CurrentLanguage().Value());
    };
    return texts;
}

sdk::GameServiceOptions ServiceOptionsOf(const OnlineSetting& setting, const OnlineOptions& online) {
    sdk::GameServiceOptions options;
    options.folder = online.servicesFolder.empty() ? engine::GetApplication().DataFolder() / "services" : online.servicesFolder;
    options.offline = online.offline;
    options.playerName = online.playerName;
    options.defaultPlayerName = setting.DefaultPlayerName();
    options.latencySeconds = setting.LatencySeconds();
    const std::string& board = setting.LeaderboardId(online.platform);
    if (!board.empty()) options.leaderboards.push_back({board, setting.LeaderboardTitle()});
    return options;
}

}  // namespace

Platform::Platform() : Platform(Setup{}) {}

// spans_ reads setup_ rather than the moved-from parameter, which relies on setup_ being declared
// first. Index 0 is daily and 1 all-time, and the update methods use those numbers directly.
Platform::Platform(Setup setup)
    : setup_(std::move(setup)),
      spans_{Span{LeaderboardUpdateCycle::Daily, kDailyTop, kDailyAround, "Daily", {}, setup_.dailyRefreshTimeText},
             Span{LeaderboardUpdateCycle::AllTime, kAllTimeTop, kAllTimeAround, "All Time", {}, setup_.allTimeRefreshTimeText}} {}

Platform::~Platform() = default;

void Platform::OnSingletonAwake() {
    if (SettingManager* settings = SettingManager::Instance()) settings->Load();
    MakeBackends();
}

void Platform::MakeBackends() {
    engine::SceneManager& scenes = engine::GetScenes();
    noPlatform_ = &scenes.CreateObject("NoPlatform", &GetTransform()).AddComponent<NoPlatform>(setup_.online.platform);
    if (setup_.setting == nullptr) return;
    engine::Object& service = scenes.CreateObject("GameService", &GetTransform());
    service_ = &service.AddComponent<sdk::GameService>(ServiceOptionsOf(*setup_.setting, setup_.online), ScreenTextsOf(setup_.texts));
    scenes.CreateObject("Android", &GetTransform()).AddComponent<Android>(*service_, setup_.setting->LeaderboardId(PlatformKind::Android));
    scenes.CreateObject("IOS", &GetTransform()).AddComponent<IOS>(*service_, setup_.setting->LeaderboardId(PlatformKind::IOS));
}

void Platform::Start() {
    // A later copy gives way to the first and starts nothing.
    if (Instance() != this) return;
    StartTask(Co_CheckLeaderboard());
    // The backends are the facade's children, the ones it made and any a test or a tool put there.
    std::vector<IPlatform*> platforms;
    GetObject().GetComponentsInChildren(platforms);
    for (IPlatform* platform : platforms) {
        if (platform != noPlatform_ && platform->Kind() == setup_.online.platform) {
            currentPlatform_ = platform;
            break;
        }
    }
    // The settings were loaded as the facade woke, before any frame.
    if (currentPlatform_ == nullptr) {
        engine::Log::Error("Current Platform is not set.");
        return;
    }
    currentPlatform_->Initialize();
    // Goes through the facade's own Login, so a waiting score is sent before OnStartupLogin runs.
    Login([this](bool success, const std::string& reason) { OnStartupLogin(success, reason); });
}

void Platform::OnStartupLogin(bool success, const std::string&) {
    if (!success) return;
    UpdateDailyLeaderboard();
    UpdateAllTimeLeaderboard();
    if (setup_.cloudData) setup_.cloudData->Load();
    onFirstLoadCompleted_.Invoke();
}

IPlatform& Platform::Backend() const { return currentPlatform_ ? *currentPlatform_ : *noPlatform_; }

std::string Platform::ScoreLeaderboardId() const { return Backend().ScoreLeaderboardId(); }

bool Platform::Authenticated() const { return Backend().Authenticated(); }

void Platform::Initialize() { Backend().Initialize(); }

void Platform::Login(IPlatform::LoginCallback callback) {
    Backend().Login([this, callback = std::move(callback)](bool success, const std::string& reason) {
        if (success) ReportPendingScore();
        if (callback) callback(success, reason);
    });
}

void Platform::ReportPendingScore() {
    // The record stays in the store while the report is under way, and a successful answer clears
    // it through Settle, so an app closed midway still has the score.
    if (const std::optional<PendingScore> pending = PendingScore::Read()) ReportLeaderboard(pending->leaderboardId, pending->score, {});
}

void Platform::Logout() { Backend().Logout(); }

void Platform::LoadLeaderboard(const std::string& id, int rowCount, LeaderboardPosition position, LeaderboardUpdateCycle cycle,
                               IPlatform::LeaderboardCallback callback) {
    Backend().LoadLeaderboard(id, rowCount, position, cycle, std::move(callback));
}

// The store is updated before the caller hears the result, so a callback that reads PendingScore
// sees the new state. If 500 waits and a report of 700 to the same board fails, Keep replaces it
// with 700; once 700 is accepted, Settle removes it. A failed retry of the waiting score changes
// nothing, as Keep finds an equal one.
void Platform::ReportLeaderboard(const std::string& id, std::int64_t score, IPlatform::ResultCallback callback) {
    Backend().ReportLeaderboard(id, score, [id, score, callback = std::move(callback)](bool reported) {
        if (reported) {
            PendingScore::Settle(id, score);
        } else {
            engine::Log::Info("Score {0} was not reported; it waits for the next sign-in", score);
            PendingScore::Keep(id, score);
        }
        if (callback) callback(reported);
    });
}

void Platform::LoadUsers(const std::vector<std::string>& userIds, IPlatform::UsersCallback callback) {
    Backend().LoadUsers(userIds, std::move(callback));
}

void Platform::ShowAllLeaderboardUI() {
    // Without a backend no screen comes up, and nothing would ever take the flag down again.
    if (currentPlatform_ == nullptr) {
        engine::Log::DevInfo("Leaderboards not shown: no game service backend");
        return;
    }
    // Raised before the backend is called, so a pause and return set off by the call itself
    // already find it up.
    isLeaderboardShow_ = true;
    currentPlatform_->ShowAllLeaderboardUI();
}

void Platform::ShowDailyLeaderboardUI() { Backend().ShowDailyLeaderboardUI(); }

void Platform::ShowAllTimeLeaderboardUI() { Backend().ShowAllTimeLeaderboardUI(); }

void Platform::SaveCloud(const std::string& key, const std::string& value, IPlatform::ResultCallback onCloudSaved) {
    Backend().SaveCloud(key, value, std::move(onCloudSaved));
}

void Platform::LoadCloud(const std::string& key, IPlatform::CloudLoadCallback onCloudLoaded) { Backend().LoadCloud(key, std::move(onCloudLoaded)); }

void Platform::DeleteCloud(const std::string& key, IPlatform::ResultCallback onCloudDeleted) {
    Backend().DeleteCloud(key, std::move(onCloudDeleted));
}

void Platform::OnApplicationPause(bool paused) {
    // A return counts only while the flag is up; the flag itself is left for Co_CheckLeaderboard
    // to lower.
    if (!paused && isLeaderboardShow_) leaderboardHideTrigger_ = true;
}

// Looks at the trigger frame by frame. If it is seen in frame 10, the flag holds for the rest of
// that frame and drops in frame 11.
engine::Task Platform::Co_CheckLeaderboard() {
    for (;;) {
        if (leaderboardHideTrigger_) {
            leaderboardHideTrigger_ = false;
            // The frame of the return runs the ad manager's interstitial gate, which must still see it.
            co_await engine::NextFrame();
            isLeaderboardShow_ = false;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace orchard
