#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "sdk/gameservice/LeaderboardScreenTexts.h"
#include "sdk/gameservice/ScorePage.h"
#include "sdk/gameservice/ServiceDatabase.h"
#include "sdk/gameservice/ServiceRecords.h"
#include "sdk/gameservice/SignInStatus.h"

namespace engine {
class Task;
}

namespace sdk {

class GamesClient;
class LeaderboardScreen;
class Social;

/// How an install reaches the game service.
struct GameServiceOptions {
    /// The service's folder, made when missing; installs that name one folder share its players
    /// and leaderboards.
    std::filesystem::path folder;
    /// Every call fails as without a network.
    bool offline = false;
    /// The name of the player a first sign-in makes (cleaned, `CleanPlayerName`); the player
    /// keeps it.
    std::string playerName;
    /// The name a first sign-in gives when `playerName` is empty.
    std::string defaultPlayerName = "Player";
    /// Seconds of real time every call takes to answer.
    double latencySeconds = 0.25;
    /// The leaderboards the service hosts for the game.
    std::vector<LeaderboardConfig> leaderboards;
};

/// The service's clock: UTC seconds since 1970.
using ServiceClock = std::function<std::int64_t()>;

/// The game service as it runs on the desktop: a real local service behind the two client
/// interfaces the backends use (`GamesClient`, Android-style, and `Social`, the engine's social
/// interface). Its players, leaderboards and saved games live in an SQLite database in its own
/// folder, apart from the device's store; the device (the data folder's store) keeps only which
/// player the install is, made at the first sign-in.
///
/// Every call answers once, on the main thread, `latencySeconds` of real time later (frames run
/// on, paused game or not), with failure while signed out or offline. A folder or database that
/// cannot be used fails the sign-in with one error line naming the folder.
///
/// Spans follow the service's clock in UTC: the daily one starts over at midnight, the weekly one
/// on Monday at midnight; all-time keeps every player's best.
class GameService : public engine::Component {
public:
    /// The device's key for the install's player id.
    static constexpr const char* kPlayerIdKey = "GameServicePlayerId";
    /// The service's screens cover the game, its popups and its ads, under an open drop-down list.
    static constexpr int kScreenSortingOrder = 21000;

    GameService(GameServiceOptions options, LeaderboardScreenTexts texts);
    ~GameService() override;

    [[nodiscard]] GamesClient& GetGamesClient() { return *games_; }
    [[nodiscard]] Social& GetSocial() { return *social_; }
    [[nodiscard]] const GameServiceOptions& Options() const { return options_; }

    /// The service's time; the system's clock unless set.
    [[nodiscard]] std::int64_t Now() const;
    void SetClock(ServiceClock clock) { clock_ = std::move(clock); }

    [[nodiscard]] bool IsSignedIn() const { return player_.has_value(); }
    /// The signed-in player; nullptr while signed out.
    [[nodiscard]] const StoredPlayer* Player() const { return player_ ? &*player_ : nullptr; }
    [[nodiscard]] bool IsSigningIn() const { return signingIn_; }
    /// Signs the install's player in, making one when the install has none, unless `mayCreate`
    /// is false (then `UiSignInRequired`).
    void SignIn(bool mayCreate, std::function<void(SignInStatus)> done);
    void SignOut() { player_.reset(); }

    /// A page of `board`; `friendsOnly` keeps only the player's own row, as a player of this
    /// service has no friends.
    void LoadScores(const std::string& board, PageStart start, TimeSpan span, int rowCount, bool friendsOnly,
                    std::function<void(const LeaderboardScoreData&)> done);
    void SubmitScore(const std::string& board, std::int64_t value, std::function<void(bool)> done);
    /// The profiles of the players of these ids that exist; nullptr when the request failed.
    void LoadProfiles(const std::vector<std::string>& ids, std::function<void(const std::vector<PlayerProfile>*)> done);
    /// The signed-in player's saved game `name` (empty when never saved); nothing on failure.
    void ReadSavedGame(const std::string& name, std::function<void(std::optional<SavedGameBytes>)> done);
    void WriteSavedGame(const std::string& name, SavedGameBytes data, std::function<void(bool)> done);
    void DeleteSavedGame(const std::string& name, std::function<void(bool)> done);

    /// The picture of a player, drawn once per run for each name the player has.
    [[nodiscard]] std::shared_ptr<const engine::Texture> Picture(const std::string& playerId, const std::string& name);
    /// Brings up the service's screen of the game's leaderboards over the game.
    void ShowLeaderboards();
    [[nodiscard]] bool IsLeaderboardScreenOpen() const;

    /// Runs `answer` after the latency, counted on real time: how every call answers.
    void Answer(std::function<void()> answer);

private:
    struct DrawnPicture {
        std::string name;
        std::shared_ptr<const engine::Texture> texture;
    };

    engine::Task Co_Answer(std::function<void()> answer);
    /// Signed in and online: the database to serve a call from; else nullptr.
    ServiceDatabase* Serving();
    /// The database, opened on first use; nullptr (with one error line) when it cannot be.
    ServiceDatabase* OpenDatabase();
    [[nodiscard]] const LeaderboardConfig* Leaderboard(const std::string& id) const;
    SignInStatus CompleteSignIn(bool mayCreate);

    GameServiceOptions options_;
    LeaderboardScreenTexts texts_;
    ServiceClock clock_;
    std::unique_ptr<GamesClient> games_;
    std::unique_ptr<Social> social_;
    std::unique_ptr<ServiceDatabase> database_;
    std::optional<StoredPlayer> player_;
    bool signingIn_ = false;
    std::map<std::string, DrawnPicture> pictures_;
    LeaderboardScreen* screen_ = nullptr;
};

}  // namespace sdk
