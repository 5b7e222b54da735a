/*
 * Passes the facade's calls to the engine's social interface and turns its answers into the game's
 * own types. Calls settled without asking that interface, such as a login while signed in or any
 * cloud call, answer through `later_`, which hands the callback to the service's `Answer`. Loaded
 * profiles gather in `userProfiles_`. The service is held by reference, so it has to outlive this
 * object.
 */
#include "online/IOS.h"

#include "engine/core/Format.h"
#include "engine/log/Log.h"
#include "sdk/gameservice/GameService.h"
#include "sdk/gameservice/Social.h"

namespace orchard {

IOS::IOS(sdk::GameService& service, std::string leaderboardId)
    : service_(service), leaderboardId_(std::move(leaderboardId)), later_([&service](std::function<void()> answer) { service.Answer(std::move(answer)); }) {}

bool IOS::Authenticated() const { return service_.GetSocial().GetLocalUser().authenticated; }

void IOS::Login(LoginCallback callback) {
    if (Authenticated()) return AnswerLater(later_, std::move(callback), true, engine::ToText(true));
    // The social interface reports only a flag, so the reason given to the caller is that flag as
    // text.
    service_.GetSocial().Authenticate([callback = std::move(callback)](bool success) {
        if (callback) callback(success, engine::ToText(success));
    });
}

void IOS::LoadLeaderboard(const std::string& id, int, LeaderboardPosition, LeaderboardUpdateCycle, LeaderboardCallback callback) {
    // The id is taken when the load is asked for, so the answer is compared with the player who
    // asked.
    const std::string localId = service_.GetSocial().GetLocalUser().id;
    service_.GetSocial().LoadScores(id, [id, localId, callback = std::move(callback)](const std::vector<sdk::LeaderboardScore>* scores) {
        if (!callback) return;
        if (scores == nullptr) return callback(false, nullptr);
        LeaderboardData page;
        page.Id = id;
        for (const sdk::LeaderboardScore& score : *scores) {
            // Without the first test, an empty local id would match a score whose user id is empty
            // too.
            if (!localId.empty() && score.userId == localId) TakePlayerScore(score, page);
            page.Scores.push_back(ElementOf(score));
        }
        // `page` is a local of this answer: the pointer is good only during the callback, and a
        // receiver copies what it keeps.
        callback(true, &page);
    });
}

void IOS::ReportLeaderboard(const std::string& id, std::int64_t score, ResultCallback callback) {
    service_.GetSocial().ReportScore(score, id, std::move(callback));
}

void IOS::LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) {
    if (!Authenticated()) return AnswerLater(later_, std::move(callback), static_cast<const std::vector<UserProfile>*>(nullptr));
    engine::Log::Info("userIDs Count: {0}", userIds.size());
    // Ids "a" and "b" are logged as "[a b ]".
    std::string listed = "[";
    for (const std::string& id : userIds) listed += id + " ";
    engine::Log::Info("{0}", listed + "]");
    service_.GetSocial().LoadUsers(userIds, [this, callback = std::move(callback)](const std::vector<sdk::PlayerProfile>* profiles) {
        if (profiles == nullptr) {
            engine::Log::Warning("userProfiles is null");
            if (callback) callback(nullptr);
            return;
        }
        // An empty list is still an answer, unlike null: the callback then gets the profiles
        // loaded earlier.
        if (profiles->empty()) engine::Log::Warning("userProfiles is zero");
        // Storing comes before `All()`, so the list handed on includes the profiles that just
        // arrived.
        userProfiles_.Store(*profiles);
        engine::Log::Info("iOS LoadUsers() userProfiles Count: {0}", userProfiles_.Size());
        const std::vector<UserProfile> all = userProfiles_.All();
        if (callback) callback(&all);
    });
}

void IOS::ShowAllLeaderboardUI() { service_.GetSocial().ShowLeaderboardUI(); }

void IOS::SaveCloud(const std::string&, const std::string&, ResultCallback onSaved) { AnswerLater(later_, std::move(onSaved), false); }

// Answers false because true with an empty text would mean a key that was never saved.
void IOS::LoadCloud(const std::string&, CloudLoadCallback onLoaded) { AnswerLater(later_, std::move(onLoaded), false, std::string()); }

void IOS::DeleteCloud(const std::string&, ResultCallback onDeleted) { AnswerLater(later_, std::move(onDeleted), false); }

}  // namespace orchard
