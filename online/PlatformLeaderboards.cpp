/*
 * Loads the daily and all-time views, each as a top page and a page around the player, and gathers
 * the profiles of the players listed. Refresh requests both pages of a span; each page that loads
 * fills its view and raises loadUsersFlag_, which Update turns into one profile request. Update
 * also drives the countdowns, which refresh a span when its period runs out.
 */
#include "online/Platform.h"

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/Variables.h"

namespace orchard {

namespace {

double Now() { return engine::GetTime().RealtimeSinceStartup(); }

}  // namespace

void Platform::UpdateDailyLeaderboard(std::function<void()> callback) {
    // Inside the period nothing loads and the callback is dropped uncalled: after a refresh at 200
    // s, 379 s is too early and 380 s is not.
    if (spans_[0].schedule.MayRefresh(Now())) Refresh(spans_[0], Now(), std::move(callback));
}

void Platform::UpdateAllTimeLeaderboard(std::function<void()> callback) {
    if (spans_[1].schedule.MayRefresh(Now())) Refresh(spans_[1], Now(), std::move(callback));
}

void Platform::ForcedUpdateDailyLeaderboard(std::function<void()> callback) { Refresh(spans_[0], Now(), std::move(callback)); }

void Platform::ForcedUpdateAllTimeLeaderboard(std::function<void()> callback) { Refresh(spans_[1], Now(), std::move(callback)); }

void Platform::Refresh(Span& span, double at, std::function<void()> callback) {
    // Restarted when the pages are asked for, not when they arrive, so the timer waits out the
    // period after a failed load too.
    span.schedule.Refreshed(at);
    LoadPage(span.top, kTopRows, LeaderboardPosition::TopScores, span.cycle, span.label, callback);
    LoadPage(span.around, kAroundPlayerRows, LeaderboardPosition::PlayerCentered, span.cycle, span.label, std::move(callback));
}

void Platform::LoadPage(View view, int rowCount, LeaderboardPosition position, LeaderboardUpdateCycle cycle, const char* label,
                        std::function<void()> callback) {
    Backend().LoadLeaderboard(ScoreLeaderboardId(), rowCount, position, cycle,
                              [this, view, label, callback = std::move(callback)](bool success, const LeaderboardData* data) {
                                  // A failed page keeps the view's earlier data, yet the callback
                                  // and the event still fire.
                                  if (success && data != nullptr) {
                                      views_[view].SetData(*data);
                                      AddUserId(data->UserID);
                                      for (const auto& element : data->Scores) AddUserId(element->UserID);
                                      loadUsersFlag_ = true;
                                  } else {
                                      engine::Log::Error("LoadLeaderboard Fail.({0})", label);
                                  }
                                  if (callback) callback();
                                  onLeaderboardUpdate_.Invoke();
                                  engine::Log::Info("LoadLeaderboard Callback.({0})", label);
                              });
}

void Platform::AddUserId(const std::string& id) {
    if (!id.empty()) userIds_.insert(id);
}

void Platform::Update() {
    ProcessLoadUsers();
    ProcessLeaderboardRefreshTimer();
}

void Platform::ProcessLoadUsers() {
    // The exchange stands first so that the flag is lowered even when there are no ids.
    if (!std::exchange(loadUsersFlag_, false) || userIds_.empty()) return;
    const std::vector<std::string> ids(userIds_.begin(), userIds_.end());
    engine::Log::Info("ProcessLoadUsers() Count: {0}", ids.size());
    Backend().LoadUsers(ids, [this](const std::vector<UserProfile>* profiles) {
        if (profiles == nullptr) {
            engine::Log::Error("userProfiles is null");
            return;
        }
        for (const UserProfile& profile : *profiles) userProfiles_[profile.Id] = profile;
        engine::Log::Info("Completed LoadUsers() Count: {0}", userProfiles_.size());
        onUserLoaded_.Invoke();
    });
}

void Platform::ProcessLeaderboardRefreshTimer() {
    const double now = Now();
    for (Span& span : spans_) {
        const bool ranOut = span.schedule.RunOut(now);
        if (span.text) span.text->SetValue(ranOut ? std::string() : span.schedule.Text(now));
        // Passes the moment the schedule chose, not now, so Refreshed leaves it unchanged. With
        // the last refresh at 0 and now at 181, RunOut sets 180 and the next period ends at 360,
        // not 361.
        if (ranOut) Refresh(span, span.schedule.LastRefresh(), {});
    }
}

}  // namespace orchard
