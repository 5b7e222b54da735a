#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Singleton.h"
#include "online/IPlatform.h"
#include "online/LeaderboardInfo.h"
#include "online/OnlineOptions.h"
#include "online/RefreshSchedule.h"

namespace engine {
class Task;
}

namespace sdk {
class GameService;
}

namespace orchard {

class CloudData;
class GoogleSheetTable;
class OnlineSetting;
class VariableString;

/// The game's one door to the phone platform's game service: sign-in, the score leaderboard with
/// its daily and all-time views kept fresh, the profiles of the players they list, the service's
/// own leaderboard screen and a keyed cloud store. The work is done by a backend, a component on
/// a child object (Android, iOS); the facade picks the one of the run's platform and signs in at
/// start. On the desktop both backends reach the local game service (`sdk::GameService`), whose
/// folder several installs may share.
///
/// Without a backend, or signed out, every call that takes a callback is answered with failure
/// (the backend stand-in `NoPlatform` answers for a run without one), so no caller waits for an
/// answer that will not come. A score whose report fails is kept on the device and reported
/// again after the next sign-in.
class Platform : public engine::Singleton<Platform> {
public:
    /// Rows of the top views and of the views around the player.
    static constexpr int kTopRows = 10;
    static constexpr int kAroundPlayerRows = 3;

    /// What the facade works with; all of it is designer data except `online`, the run's.
    struct Setup {
        /// The account record, loaded after sign-in.
        CloudData* cloudData = nullptr;
        /// The countdowns to the views' next refresh, shown by the ranking popup.
        VariableString* dailyRefreshTimeText = nullptr;
        VariableString* allTimeRefreshTimeText = nullptr;
        /// The game service's account of the game; without it no backend is made.
        const OnlineSetting* setting = nullptr;
        /// The run's platform, network, service folder and player name.
        OnlineOptions online;
        /// The text table with the service screen's words (rows leaderboard_*).
        const GoogleSheetTable* texts = nullptr;
    };

    /// Without a setup the facade has no backend.
    Platform();
    explicit Platform(Setup setup);
    ~Platform() override;

    // Forwarded to the backend.
    [[nodiscard]] std::string ScoreLeaderboardId() const;
    [[nodiscard]] bool Authenticated() const;
    void Initialize();
    /// Signs in; after a successful sign-in a score still waiting for the board is reported.
    void Login(IPlatform::LoginCallback callback);
    void Logout();
    void LoadLeaderboard(const std::string& id, int rowCount, LeaderboardPosition position, LeaderboardUpdateCycle cycle,
                         IPlatform::LeaderboardCallback callback);
    /// Reports a score; one the board did not take is kept on the device until a later report
    /// after a sign-in takes it.
    void ReportLeaderboard(const std::string& id, std::int64_t score, IPlatform::ResultCallback callback);
    void LoadUsers(const std::vector<std::string>& userIds, IPlatform::UsersCallback callback);
    /// Brings up the service's own screen of leaderboards; `IsLeaderboardShow` holds until a
    /// frame after the app came back from it. Without a backend there is no screen to show.
    void ShowAllLeaderboardUI();
    void ShowDailyLeaderboardUI();
    void ShowAllTimeLeaderboardUI();
    void SaveCloud(const std::string& key, const std::string& value, IPlatform::ResultCallback onCloudSaved);
    void LoadCloud(const std::string& key, IPlatform::CloudLoadCallback onCloudLoaded);
    void DeleteCloud(const std::string& key, IPlatform::ResultCallback onCloudDeleted);

    /// Reloads a view's two pages (top and around the player) unless it was loaded within
    /// `RefreshSchedule::kPeriodSeconds`; `callback` (may be empty) hears each page's arrival.
    void UpdateDailyLeaderboard(std::function<void()> callback = {});
    void UpdateAllTimeLeaderboard(std::function<void()> callback = {});
    /// Reloads a view's two pages now.
    void ForcedUpdateDailyLeaderboard(std::function<void()> callback = {});
    void ForcedUpdateAllTimeLeaderboard(std::function<void()> callback = {});

    [[nodiscard]] LeaderboardInfo& DailyLeaderboard() { return views_[kDailyTop]; }
    [[nodiscard]] LeaderboardInfo& AllTimeLeaderboard() { return views_[kAllTimeTop]; }
    [[nodiscard]] LeaderboardInfo& MyDailyLeaderboard() { return views_[kDailyAround]; }
    [[nodiscard]] LeaderboardInfo& MyAllTimeLeaderboard() { return views_[kAllTimeAround]; }
    [[nodiscard]] const std::map<std::string, UserProfile>& UserProfiles() const { return userProfiles_; }
    /// Raised after profiles arrived.
    [[nodiscard]] engine::Event<>& OnUserLoaded() { return onUserLoaded_; }
    /// Raised after every page load, loaded or not.
    [[nodiscard]] engine::Event<>& OnLeaderboardUpdate() { return onLeaderboardUpdate_; }
    /// Raised once the start-up sign-in succeeded and the first loads were asked for.
    [[nodiscard]] engine::Event<>& OnFirstLoadCompleted() { return onFirstLoadCompleted_; }
    /// The service's leaderboard screen is in front, or was until a frame ago: no interstitial.
    [[nodiscard]] bool IsLeaderboardShow() const { return isLeaderboardShow_; }
    /// The run's local game service; nullptr without a setup.
    [[nodiscard]] sdk::GameService* GetGameService() const { return service_; }

protected:
    /// Loads the saved settings once per start, before the game service is signed in to, and
    /// makes the game service and the backends.
    void OnSingletonAwake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    enum View { kDailyTop, kDailyAround, kAllTimeTop, kAllTimeAround, kViews };
    /// One span's two views, its countdown and its log label.
    struct Span {
        LeaderboardUpdateCycle cycle;
        View top;
        View around;
        const char* label;
        RefreshSchedule schedule;
        VariableString* text;
    };

    /// The backend in use, or the stand-in that answers for a run without one.
    [[nodiscard]] IPlatform& Backend() const;
    void MakeBackends();
    void OnStartupLogin(bool success, const std::string& reason);
    void ReportPendingScore();
    void Refresh(Span& span, double at, std::function<void()> callback);
    void LoadPage(View view, int rowCount, LeaderboardPosition position, LeaderboardUpdateCycle cycle, const char* label,
                  std::function<void()> callback);
    void AddUserId(const std::string& id);
    /// Asks for the profiles of every player seen, once after pages arrived.
    void ProcessLoadUsers();
    /// Counts down both views and refreshes a view whose period ran out.
    void ProcessLeaderboardRefreshTimer();
    engine::Task Co_CheckLeaderboard();

    Setup setup_;
    sdk::GameService* service_ = nullptr;
    IPlatform* currentPlatform_ = nullptr;
    IPlatform* noPlatform_ = nullptr;
    std::array<LeaderboardInfo, kViews> views_;
    std::array<Span, 2> spans_;
    std::set<std::string> userIds_;
    std::map<std::string, UserProfile> userProfiles_;
    bool loadUsersFlag_ = false;
    bool isLeaderboardShow_ = false;
    bool leaderboardHideTrigger_ = false;
    engine::Event<> onUserLoaded_;
    engine::Event<> onLeaderboardUpdate_;
    engine::Event<> onFirstLoadCompleted_;
};

}  // namespace orchard
