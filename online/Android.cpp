/*
 * Adapts the platform interface to the game-services client. `Initialize` configures the client
 * and keeps a pointer to it; leaderboard and saved-game calls need that pointer and answer failure
 * without it, while sign-in, sign-out, user profiles and the full leaderboard view go straight to
 * the service. Saved-game calls take two steps, opening the game by key and then committing,
 * reading or deleting it, and the caller hears once, from the step that failed or from the last
 * one. Pending answers hold `this`, so the object must outlive them.
 */
#include "online/Android.h"

#include "online/AnswerLater.h"
#include "sdk/gameservice/GameService.h"
#include "sdk/gameservice/GamesClient.h"
#include "sdk/gameservice/Social.h"

namespace orchard {

namespace {

constexpr int kDebugRows = 10;

// The cast carries the number over unchanged, so both enums must number their spans alike. The
// same holds for the page start in `LoadLeaderboard`.
sdk::TimeSpan SpanOf(LeaderboardUpdateCycle cycle) { return static_cast<sdk::TimeSpan>(cycle); }

sdk::SavedGameBytes BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

// `later_` holds a reference to the service, which must therefore outlive this object and whatever
// still waits to be answered.
Android::Android(sdk::GameService& service, std::string leaderboardId)
    : service_(service), leaderboardId_(std::move(leaderboardId)), later_([&service](std::function<void()> answer) { service.Answer(std::move(answer)); }) {}

bool Android::Authenticated() const { return service_.GetSocial().GetLocalUser().authenticated; }

void Android::Initialize() {
    // Setting this pointer is what lets the guarded calls through; until then they take their
    // early return.
    binder_ = &service_.GetGamesClient();
    binder_->Configure({.enableSavedGames = true, .debugLog = true});
}

void Android::Login(LoginCallback callback) {
    // Before `Initialize` the client is not configured, and says so.
    service_.GetGamesClient().Authenticate(sdk::SignInInteractivity::CanPromptAlways, [callback = std::move(callback)](sdk::SignInStatus status) {
        // The status name goes along on success too, so callers must judge by the flag and not by
        // whether there is a text.
        if (callback) callback(status == sdk::SignInStatus::Success, sdk::NameOf(status));
    });
}

void Android::Logout() {
    if (Authenticated()) service_.GetGamesClient().SignOut();
}

void Android::LoadLeaderboard(const std::string& id, int rowCount, LeaderboardPosition position, LeaderboardUpdateCycle cycle,
                              LeaderboardCallback callback) {
    // The failure goes through `later_` instead of being called here, so the caller's code after
    // this call runs before its callback, as it would with an answer from the service.
    if (binder_ == nullptr) return AnswerLater(later_, std::move(callback), false, static_cast<const LeaderboardData*>(nullptr));
    binder_->LoadScores(id, static_cast<sdk::PageStart>(position), rowCount, sdk::LeaderboardCollection::Public, SpanOf(cycle),
                        [callback = std::move(callback)](const sdk::LeaderboardScoreData& answer) {
                            if (!callback) return;
                            if (!answer.valid) return callback(false, nullptr);
                            // The page lives only for the duration of the callback; a caller that
                            // keeps the pointer must copy the data instead. The player's own score
                            // is optional and is left out of the page when the service sends none.
                            LeaderboardData page;
                            page.Id = answer.id;
                            page.Title = answer.title;
                            if (answer.playerScore) TakePlayerScore(*answer.playerScore, page);
                            for (const sdk::LeaderboardScore& score : answer.scores) page.Scores.push_back(ElementOf(score));
                            callback(true, &page);
                        });
}

void Android::ReportLeaderboard(const std::string& id, std::int64_t score, ResultCallback callback) {
    if (binder_ == nullptr) return AnswerLater(later_, std::move(callback), false);
    binder_->SubmitScore(id, score, std::move(callback));
}

void Android::LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) {
    service_.GetSocial().LoadUsers(userIds, [this, callback = std::move(callback)](const std::vector<sdk::PlayerProfile>* profiles) {
        // A null list means the request failed and is passed on as null, leaving the stored
        // profiles as they were.
        if (profiles == nullptr) {
            if (callback) callback(nullptr);
            return;
        }
        userProfiles_.Store(*profiles);
        // The callback receives everything the book holds, through a pointer to a local copy that
        // is gone once it returns.
        const std::vector<UserProfile> all = userProfiles_.All();
        if (callback) callback(&all);
    });
}

void Android::ShowAllLeaderboardUI() { service_.GetGamesClient().ShowAllLeaderboardsUI(); }

void Android::ShowDailyLeaderboardUI() { RequestTopTen(LeaderboardUpdateCycle::Daily); }

void Android::ShowAllTimeLeaderboardUI() { RequestTopTen(LeaderboardUpdateCycle::AllTime); }

void Android::RequestTopTen(LeaderboardUpdateCycle cycle) {
    // These requests have no callback to inform, so without a client or a signed-in player they
    // simply end here.
    if (binder_ == nullptr || !Authenticated()) return;
    binder_->LoadScores(leaderboardId_, sdk::PageStart::Top, kDebugRows, sdk::LeaderboardCollection::Public, SpanOf(cycle), {});
}

void Android::SaveCloud(const std::string& key, const std::string& value, ResultCallback onSaved) {
    if (binder_ == nullptr) return AnswerLater(later_, std::move(onSaved), false);
    // `value` is captured by copy because the caller's string may be gone by the time the game has
    // been opened.
    binder_->OpenWithAutomaticConflictResolution(key, [this, value, onSaved = std::move(onSaved)](sdk::SavedGameStatus status, const sdk::SavedGameMetadata& game) {
        if (status != sdk::SavedGameStatus::Success) {
            if (onSaved) onSaved(false);
            return;
        }
        // Opening alone stores nothing; the caller hears true only once the commit has succeeded.
        binder_->CommitUpdate(game, BytesOf(value), [onSaved](sdk::SavedGameStatus committed) {
            if (onSaved) onSaved(committed == sdk::SavedGameStatus::Success);
        });
    });
}

void Android::LoadCloud(const std::string& key, CloudLoadCallback onLoaded) {
    if (binder_ == nullptr) return AnswerLater(later_, std::move(onLoaded), false, std::string());
    binder_->OpenWithAutomaticConflictResolution(key, [this, onLoaded = std::move(onLoaded)](sdk::SavedGameStatus status, const sdk::SavedGameMetadata& game) {
        if (status != sdk::SavedGameStatus::Success) {
            if (onLoaded) onLoaded(false, {});
            return;
        }
        binder_->ReadBinaryData(game, [onLoaded](sdk::SavedGameStatus read, const sdk::SavedGameBytes& bytes) {
            const bool ok = read == sdk::SavedGameStatus::Success;
            // A failed read answers false with an empty text, whereas true with an empty text
            // means the saved game was opened and holds no bytes. `CloudData::OnCloudLoaded`
            // relies on this difference: it uploads after the second and not after the first.
            if (onLoaded) onLoaded(ok, ok ? std::string(bytes.begin(), bytes.end()) : std::string());
        });
    });
}

void Android::DeleteCloud(const std::string& key, ResultCallback onDeleted) {
    if (binder_ == nullptr) return AnswerLater(later_, std::move(onDeleted), false);
    // The game must be opened first because the delete needs its metadata, so a failed open also
    // answers false.
    binder_->OpenWithAutomaticConflictResolution(key, [this, onDeleted = std::move(onDeleted)](sdk::SavedGameStatus status, const sdk::SavedGameMetadata& game) {
        if (status != sdk::SavedGameStatus::Success) {
            if (onDeleted) onDeleted(false);
            return;
        }
        binder_->Delete(game, [onDeleted](sdk::SavedGameStatus deleted) {
            if (onDeleted) onDeleted(deleted == sdk::SavedGameStatus::Success);
        });
    });
}

}  // namespace orchard
