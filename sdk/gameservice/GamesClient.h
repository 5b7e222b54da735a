#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "sdk/gameservice/ScorePage.h"
#include "sdk/gameservice/ServiceDatabase.h"
#include "sdk/gameservice/ServiceRecords.h"
#include "sdk/gameservice/SignInStatus.h"

namespace sdk {

class GameService;

/// Whether a sign-in may show its prompt (which makes a player for an install without one).
enum class SignInInteractivity { NoPrompt, CanPromptOnce, CanPromptAlways };

/// Whose scores a page holds: everyone's, or the player's friends' (on this service, where
/// players have no friends, the player's own).
enum class LeaderboardCollection { Public = 1, Social = 2 };

enum class SavedGameStatus { Success, TimeoutError, AuthenticationError, BadInputError, InternalError };

struct GamesClientConfig {
    bool enableSavedGames = false;
    /// A line in the log for every call.
    bool debugLog = false;
};

/// A saved game opened by name: what reads, commits and deletes refer to.
struct SavedGameMetadata {
    std::string filename;
    bool isOpen = false;
};

/// The Android-style client of the game service: sign-in with a status, leaderboard pages and
/// submits, the screen of all leaderboards and the player's saved games. Configure it once
/// before signing in. Every call that takes a callback answers it once, a few frames later.
class GamesClient {
public:
    /// The longest saved game name; names are letters, digits and `-._~`.
    static constexpr std::size_t kLongestSavedGameName = 100;

    explicit GamesClient(GameService& service) : service_(service) {}

    void Configure(const GamesClientConfig& config);
    [[nodiscard]] bool IsConfigured() const { return configured_; }
    void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> callback);
    [[nodiscard]] bool IsAuthenticated() const;
    void SignOut();

    void LoadScores(const std::string& leaderboardId, PageStart start, int rowCount, LeaderboardCollection collection, TimeSpan span,
                    std::function<void(const LeaderboardScoreData&)> callback);
    void SubmitScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> callback);
    /// The service's screen of all leaderboards; it tells when it cannot load them.
    void ShowAllLeaderboardsUI();

    /// Opens the saved game `filename`, a new empty one when it was never saved. The service
    /// keeps one version of each, the last committed, so there is never a conflict to resolve.
    void OpenWithAutomaticConflictResolution(const std::string& filename, std::function<void(SavedGameStatus, const SavedGameMetadata&)> callback);
    void CommitUpdate(const SavedGameMetadata& game, SavedGameBytes data, std::function<void(SavedGameStatus)> callback);
    void ReadBinaryData(const SavedGameMetadata& game, std::function<void(SavedGameStatus, const SavedGameBytes&)> callback);
    void Delete(const SavedGameMetadata& game, std::function<void(SavedGameStatus)> callback);

private:
    /// Why a saved-game call on `game` cannot be made, or success.
    [[nodiscard]] SavedGameStatus SavedGameRefusal(const SavedGameMetadata& game) const;
    /// Answers a call on an opened `game` that cannot be made with its refusal; false when it can be.
    template <typename... Rest>
    bool Refused(const SavedGameMetadata& game, std::function<void(SavedGameStatus, Rest...)>& callback) {
        const SavedGameStatus refusal = game.isOpen ? SavedGameRefusal(game) : SavedGameStatus::BadInputError;
        if (refusal == SavedGameStatus::Success) return false;
        AnswerLater([callback = std::move(callback), refusal] {
            if (callback) callback(refusal, std::decay_t<Rest>{}...);
        });
        return true;
    }
    void AnswerLater(std::function<void()> answer);
    void Trace(const char* call) const;

    GameService& service_;
    GamesClientConfig config_;
    bool configured_ = false;
};

}  // namespace sdk
