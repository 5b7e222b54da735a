/*
 * Runs the game service's calls in two steps: a public method hands a lambda to `Answer`, which
 * waits out the latency and then runs it against the state the service has by then. `SignIn` has
 * to succeed first, since it opens the database and sets `player_`. Calls for scores, profiles and
 * saved games get their database from `Serving`, so signing out while one waits makes it fail.
 * Pictures and the leaderboard screen are made when first asked for and then reused.
 */
#include "sdk/gameservice/GameService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tasks/Task.h"
#include "sdk/gameservice/GamesClient.h"
#include "sdk/gameservice/LeaderboardScreen.h"
#include "sdk/gameservice/PlayerNames.h"
#include "sdk/gameservice/PlayerPicture.h"
#include "sdk/gameservice/Social.h"

namespace sdk {

namespace {

constexpr std::size_t kLongestPlayerId = 64;
// Used when both the player name and the default name in the options are empty after cleaning.
constexpr const char* kLastResortName = "Player";

/// A new player's id: random, so installs that never met do not pick the same one.
std::string NewPlayerId() {
    std::random_device device;
    // Two 32-bit draws fill 64 bits. The cast comes before the shift, as shifting a 32-bit value
    // by 32 is undefined. Printed, they give "p" and 16 hex digits, 17 characters in all.
    const std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) | device();
    char id[24];
    std::snprintf(id, sizeof id, "p%016llx", static_cast<unsigned long long>(bits));
    return id;
}

/// Whether a text read from the device's store can be a player id this service made.
bool IsPlayerId(std::string_view id) {
    // Wider than what `NewPlayerId` makes: any letters, digits, '_' and '-' up to 64 characters
    // pass. An empty text needs its own check, since `all_of` would accept it.
    return !id.empty() && id.size() <= kLongestPlayerId &&
           std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-'; });
}

}  // namespace

// The clients receive this service while it is still being built: `database_`, `player_` and the
// members after them do not exist yet, so the clients' constructors must not call back into it.
GameService::GameService(GameServiceOptions options, LeaderboardScreenTexts texts)
    : options_(std::move(options)),
      texts_(std::move(texts)),
      games_(std::make_unique<GamesClient>(*this)),
      social_(std::make_unique<Social>(*this)) {}

// Defined here because destroying the `unique_ptr` members needs the full `GamesClient` and
// `Social` types, which the header only declares.
GameService::~GameService() = default;

std::int64_t GameService::Now() const {
    if (clock_) return clock_();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void GameService::Answer(std::function<void()> answer) { StartTask(Co_Answer(std::move(answer))); }

// `answer` is taken by value so that the coroutine owns it during the wait.
engine::Task GameService::Co_Answer(std::function<void()> answer) {
    // No latency still answers on the next frame, as a wait of zero seconds does.
    co_await engine::WaitUnscaledSeconds(options_.latencySeconds);
    answer();
}

void GameService::SignIn(bool mayCreate, std::function<void(SignInStatus)> done) {
    // Set at the call, not at the answer, so `GamesClient::Authenticate` can turn away a second
    // sign-in during the wait. It is cleared before `done` runs, so a callback may start a new
    // one.
    signingIn_ = true;
    Answer([this, mayCreate, done = std::move(done)] {
        signingIn_ = false;
        const SignInStatus status = CompleteSignIn(mayCreate);
        if (done) done(status);
    });
}

SignInStatus GameService::CompleteSignIn(bool mayCreate) {
    if (options_.offline) return SignInStatus::NetworkError;
    // Opened before the device's id is looked at, so an unusable folder gives `InternalError` even
    // where `UiSignInRequired` would have followed.
    ServiceDatabase* database = OpenDatabase();
    if (database == nullptr) return SignInStatus::InternalError;
    engine::KeyValueStore& device = engine::GetStore();
    std::string id = device.GetString(kPlayerIdKey);
    // True both for a device without an id and for one whose stored text fails `IsPlayerId`;
    // either way a new player is needed.
    const bool fresh = !IsPlayerId(id);
    if (fresh && !id.empty()) engine::Log::Warning("Game service: the device's player id is not one of the service's; a new player is made");
    if (fresh && !mayCreate) return SignInStatus::UiSignInRequired;
    if (fresh) id = NewPlayerId();
    const std::string given = CleanPlayerName(options_.playerName);
    std::string name = given.empty() ? CleanPlayerName(options_.defaultPlayerName) : given;
    if (name.empty()) name = kLastResortName;
    if (!database->EnsurePlayer(id, name, Now())) {
        engine::Log::Error("Game service: cannot keep the player in {0} ({1}); sign-in fails", options_.folder.string(), database->Problem());
        return SignInStatus::InternalError;
    }
    // Read back because a returning player keeps the stored name, which can differ from the one
    // the options offer now.
    const std::optional<std::vector<StoredPlayer>> players = database->ReadPlayers({id});
    if (!players || players->empty()) {
        engine::Log::Error("Game service: cannot read the player in {0} ({1}); sign-in fails", options_.folder.string(), database->Problem());
        return SignInStatus::InternalError;
    }
    // The device learns the id only after the database has stored the player and read it back. If
    // either step fails, the device keeps what it had and the next sign-in starts over.
    if (fresh) {
        device.SetString(kPlayerIdKey, id);
        device.Flush();
    }
    // Only id and name are filled in; `Picture` reads `joined` from the database itself.
    player_ = StoredPlayer{id, CleanPlayerName(players->front().name)};
    return SignInStatus::Success;
}

// Once open, the database stays open, also across sign-outs. A failed attempt leaves `database_`
// empty, so the next sign-in tries again.
ServiceDatabase* GameService::OpenDatabase() {
    if (database_) return database_.get();
    std::error_code error;
    std::filesystem::create_directories(options_.folder, error);
    // The error code overloads report failure without throwing. The second check catches a path
    // that exists but is not a folder.
    if (error || !std::filesystem::is_directory(options_.folder, error)) {
        engine::Log::Error("Game service: cannot use its folder {0} ({1}); sign-in fails", options_.folder.string(),
                           error ? error.message() : "it is not a folder");
        return nullptr;
    }
    std::string problem;
    database_ = ServiceDatabase::Open(options_.folder / ServiceDatabase::kFileName, problem);
    if (!database_) engine::Log::Error("Game service: cannot open its database in {0} ({1}); sign-in fails", options_.folder.string(), problem);
    return database_.get();
}

// `player_` is set only after the database has opened, and `SignOut` clears it. A non-null result
// therefore also means that `player_` has a value, which callers rely on when they read
// `player_->id`.
ServiceDatabase* GameService::Serving() { return options_.offline || !player_ ? nullptr : database_.get(); }

// The result points into `options_`, so it must not outlive the service; nullptr means the game
// has no such leaderboard.
const LeaderboardConfig* GameService::Leaderboard(const std::string& id) const {
    const auto found = std::ranges::find(options_.leaderboards, id, &LeaderboardConfig::id);
    return found == options_.leaderboards.end() ? nullptr : &*found;
}

void GameService::LoadScores(const std::string& board, PageStart start, TimeSpan span, int rowCount, bool friendsOnly,
                             std::function<void(const LeaderboardScoreData&)> done) {
    // Arguments are copied into the lambda, since the caller's strings may be gone when it runs.
    Answer([this, board, start, span, rowCount, friendsOnly, done = std::move(done)] {
        LeaderboardScoreData data;
        ServiceDatabase* database = Serving();
        const LeaderboardConfig* config = Leaderboard(board);
        std::optional<std::vector<StoredScore>> stored;
        if (database != nullptr && config != nullptr) {
            stored = database->ReadScores(board, span, Now());
            if (!stored) engine::Log::Warning("Game service: cannot read a leaderboard ({0})", database->Problem());
        }
        // Signed out, offline, an unknown board or a failed read all skip this block, and `done`
        // gets data whose `valid` was never set here.
        if (stored) {
            ScorePage page = RankScores(std::move(*stored), start, rowCount, player_->id);
            data.valid = true;
            data.id = config->id;
            data.title = config->title;
            data.playerScore = std::move(page.player);
            // The player's own row comes from the ranking of all scores, so it keeps its rank
            // there. A player without a score gets an empty list, and the data is still valid.
            if (!friendsOnly) {
                data.scores = std::move(page.rows);
            } else if (data.playerScore) {
                data.scores.push_back(*data.playerScore);
            }
            // `RankScores` is not told the board, so its id is filled in here, both in the
            // player's score and in the rows, which hold a separate copy.
            if (data.playerScore) data.playerScore->leaderboardId = config->id;
            for (LeaderboardScore& score : data.scores) score.leaderboardId = config->id;
        }
        if (done) done(data);
    });
}

void GameService::SubmitScore(const std::string& board, std::int64_t value, std::function<void(bool)> done) {
    Answer([this, board, value, done = std::move(done)] {
        ServiceDatabase* database = Serving();
        bool kept = false;
        // An unknown board is refused without a log line; the warning below is for a write the
        // database could not make.
        if (database != nullptr && Leaderboard(board) != nullptr) {
            kept = database->SubmitScore(board, player_->id, value, Now());
            if (!kept) engine::Log::Warning("Game service: cannot keep a score ({0})", database->Problem());
        }
        if (done) done(kept);
    });
}

void GameService::LoadProfiles(const std::vector<std::string>& ids, std::function<void(const std::vector<PlayerProfile>*)> done) {
    Answer([this, ids, done = std::move(done)] {
        ServiceDatabase* database = Serving();
        const std::optional<std::vector<StoredPlayer>> players = database ? database->ReadPlayers(ids) : std::nullopt;
        if (!players) {
            if (done) done(nullptr);
            return;
        }
        std::vector<PlayerProfile> profiles;
        for (const StoredPlayer& player : *players) {
            const std::string name = CleanPlayerName(player.name);
            // Only the signed-in player counts as online, even if others are playing on another
            // install.
            const UserState state = player.id == player_->id ? UserState::Online : UserState::Offline;
            profiles.push_back({player.id, name, false, state, Picture(player.id, name)});
        }
        // The list lives only until the callback returns, so a receiver must copy what it wants to
        // keep.
        if (done) done(&profiles);
    });
}

void GameService::ReadSavedGame(const std::string& name, std::function<void(std::optional<SavedGameBytes>)> done) {
    Answer([this, name, done = std::move(done)] {
        ServiceDatabase* database = Serving();
        // Nothing is returned for signed out, offline and failed reads alike, so the receiver
        // cannot tell these apart.
        std::optional<SavedGameBytes> data = database ? database->ReadSavedGame(player_->id, name) : std::nullopt;
        if (done) done(std::move(data));
    });
}

void GameService::WriteSavedGame(const std::string& name, SavedGameBytes data, std::function<void(bool)> done) {
    Answer([this, name, data = std::move(data), done = std::move(done)] {
        ServiceDatabase* database = Serving();
        const bool written = database != nullptr && database->WriteSavedGame(player_->id, name, data, Now());
        if (done) done(written);
    });
}

void GameService::DeleteSavedGame(const std::string& name, std::function<void(bool)> done) {
    Answer([this, name, done = std::move(done)] {
        ServiceDatabase* database = Serving();
        const bool deleted = database != nullptr && database->DeleteSavedGame(player_->id, name);
        if (done) done(deleted);
    });
}

std::shared_ptr<const engine::Texture> GameService::Picture(const std::string& playerId, const std::string& name) {
    // The lookup adds an empty entry for a new player, which the missing texture then marks as not
    // drawn. A request for "Ann" after "Ann" reuses the texture; "Anna" replaces it, while holders
    // of the old one keep it alive through their shared pointer.
    DrawnPicture& picture = pictures_[playerId];
    if (!picture.texture || picture.name != name) {
        picture.name = name;
        ServiceDatabase* database = Serving();
        const std::optional<std::vector<StoredPlayer>> players = database ? database->ReadPlayers({playerId}) : std::nullopt;
        // Falls back to 0 when there is no database to serve from, the read fails or the player is
        // unknown, so a picture can be drawn in those cases too.
        const std::int64_t joined = players && !players->empty() ? players->front().joined : 0;
        picture.texture = engine::GetGraphics().CreateTexture(DrawPlayerPicture(joined, name));
    }
    return picture.texture;
}

void GameService::ShowLeaderboards() {
    // Built once; later calls only open the same screen again.
    if (screen_ == nullptr) screen_ = &LeaderboardScreen::Build(GetTransform(), *this, texts_);
    screen_->Open();
}

bool GameService::IsLeaderboardScreenOpen() const { return screen_ != nullptr && screen_->IsOpen(); }

}  // namespace sdk
