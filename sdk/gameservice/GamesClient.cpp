/*
 * Maps the client interface onto `GameService` and turns its results into the client's status
 * codes. `Configure` has to come before `Authenticate` and the saved game calls, which otherwise
 * end in an error; the leaderboard calls do not check for it. Outcomes known at once still go
 * through `AnswerLater`, so `Authenticate` and opening a saved game take the service's latency
 * whatever the result.
 */
#include "sdk/gameservice/GamesClient.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "sdk/gameservice/GameService.h"

namespace sdk {

namespace {

bool IsSavedGameName(const std::string& name) {
    return !name.empty() && name.size() <= GamesClient::kLongestSavedGameName && std::ranges::all_of(name, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' || c == '_' || c == '~';
    });
}

}  // namespace

void GamesClient::Configure(const GamesClientConfig& config) {
    // Stored before the trace, so this call already follows the new `debugLog` setting.
    config_ = config;
    configured_ = true;
    Trace("Configure");
}

void GamesClient::Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> callback) {
    Trace("Authenticate");
    // Copies `callback`, leaving the original to be moved into `SignIn` when no early answer
    // applies.
    const auto answer = [this, callback](SignInStatus status) {
        AnswerLater([callback, status] {
            if (callback) callback(status);
        });
    };
    if (!configured_) return answer(SignInStatus::DeveloperError);
    // `IsSigningIn` holds from the first call until its answer, so a second call in that time gets
    // `AlreadyInProgress` and starts nothing.
    if (service_.IsSigningIn()) return answer(SignInStatus::AlreadyInProgress);
    if (IsAuthenticated()) return answer(SignInStatus::Success);
    // With `NoPrompt` the service may not make a player, so a device without a valid id gets
    // `UiSignInRequired`.
    service_.SignIn(interactivity != SignInInteractivity::NoPrompt, std::move(callback));
}

bool GamesClient::IsAuthenticated() const { return service_.IsSignedIn(); }

void GamesClient::SignOut() {
    Trace("SignOut");
    service_.SignOut();
}

void GamesClient::LoadScores(const std::string& leaderboardId, PageStart start, int rowCount, LeaderboardCollection collection, TimeSpan span,
                             std::function<void(const LeaderboardScoreData&)> callback) {
    Trace("LoadScores");
    // The `Social` collection becomes the service's `friendsOnly`; every other collection asks for
    // all players.
    service_.LoadScores(leaderboardId, start, span, rowCount, collection == LeaderboardCollection::Social, std::move(callback));
}

void GamesClient::SubmitScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> callback) {
    Trace("SubmitScore");
    service_.SubmitScore(leaderboardId, score, std::move(callback));
}

void GamesClient::ShowAllLeaderboardsUI() {
    Trace("ShowAllLeaderboardsUI");
    service_.ShowLeaderboards();
}

// The order decides which status is reported when several apply: offline and signed out gives
// `TimeoutError`, and a bad file name on top of that gives `BadInputError`. `Success` means no
// refusal.
SavedGameStatus GamesClient::SavedGameRefusal(const SavedGameMetadata& game) const {
    if (!configured_ || !config_.enableSavedGames || !IsSavedGameName(game.filename)) return SavedGameStatus::BadInputError;
    if (service_.Options().offline) return SavedGameStatus::TimeoutError;
    if (!IsAuthenticated()) return SavedGameStatus::AuthenticationError;
    return SavedGameStatus::Success;
}

void GamesClient::OpenWithAutomaticConflictResolution(const std::string& filename,
                                                       std::function<void(SavedGameStatus, const SavedGameMetadata&)> callback) {
    Trace("OpenWithAutomaticConflictResolution");
    // Decided at the call and only reported later; nothing is read from the database.
    // `SavedGameRefusal` looks at the file name alone, so the `true` passed here does not affect
    // the status.
    const SavedGameStatus status = SavedGameRefusal({filename, true});
    AnswerLater([callback = std::move(callback), status, filename] {
        if (callback) callback(status, SavedGameMetadata{filename, status == SavedGameStatus::Success});
    });
}

void GamesClient::CommitUpdate(const SavedGameMetadata& game, SavedGameBytes data, std::function<void(SavedGameStatus)> callback) {
    Trace("CommitUpdate");
    if (Refused(game, callback)) return;
    // The service checks again after the latency. A player who signs out in between gets
    // `InternalError`, not `AuthenticationError`.
    service_.WriteSavedGame(game.filename, std::move(data), [callback = std::move(callback)](bool written) {
        if (callback) callback(written ? SavedGameStatus::Success : SavedGameStatus::InternalError);
    });
}

void GamesClient::ReadBinaryData(const SavedGameMetadata& game, std::function<void(SavedGameStatus, const SavedGameBytes&)> callback) {
    Trace("ReadBinaryData");
    if (Refused(game, callback)) return;
    service_.ReadSavedGame(game.filename, [callback = std::move(callback)](std::optional<SavedGameBytes> data) {
        // The bytes are also empty on failure, so the status must be checked before they are taken
        // for a game never saved.
        if (callback) callback(data ? SavedGameStatus::Success : SavedGameStatus::InternalError, data ? *data : SavedGameBytes{});
    });
}

void GamesClient::Delete(const SavedGameMetadata& game, std::function<void(SavedGameStatus)> callback) {
    Trace("Delete");
    if (Refused(game, callback)) return;
    service_.DeleteSavedGame(game.filename, [callback = std::move(callback)](bool deleted) {
        // A false from the service covers both a failed delete and a sign-out during the wait.
        if (callback) callback(deleted ? SavedGameStatus::Success : SavedGameStatus::InternalError);
    });
}

void GamesClient::AnswerLater(std::function<void()> answer) { service_.Answer(std::move(answer)); }

void GamesClient::Trace(const char* call) const {
    if (config_.debugLog) engine::Log::Info("GamesClient: {0}", call);
}

}  // namespace sdk
