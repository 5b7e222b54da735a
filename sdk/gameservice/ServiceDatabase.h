#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/SqliteConnection.h"
#include "sdk/gameservice/ScorePage.h"

struct sqlite3_stmt;

namespace sdk {

struct StoredPlayer {
    std::string id;
    std::string name;
    /// Where the player came in the order players joined the service, from 1.
    std::int64_t joined = 0;
};

using SavedGameBytes = std::vector<std::uint8_t>;

/// The game service's own SQLite database: its players, every player's best score of each span
/// of each leaderboard, and the players' saved games. Several installs may use one at the same
/// time: it runs in write-ahead mode, waits a while for a lock another one holds, and changes
/// that read and write together run in one transaction. Every statement binds its values.
/// Failures answer false or nothing; `Problem()` says what the database said.
class ServiceDatabase {
public:
    static constexpr const char* kFileName = "gameservice.db";

    /// Opens or creates the database in `file`; nullptr, with `problem` saying why, when the file
    /// cannot be opened or written, is damaged, or holds tables of another shape.
    [[nodiscard]] static std::unique_ptr<ServiceDatabase> Open(const std::filesystem::path& file, std::string& problem);
    ~ServiceDatabase();
    ServiceDatabase(const ServiceDatabase&) = delete;
    ServiceDatabase& operator=(const ServiceDatabase&) = delete;

    /// Makes the player `id` named `name` unless it exists.
    bool EnsurePlayer(const std::string& id, const std::string& name, std::int64_t now);
    /// The players of these ids that exist, in the order asked; nothing when the read failed.
    [[nodiscard]] std::optional<std::vector<StoredPlayer>> ReadPlayers(const std::vector<std::string>& ids);
    /// Keeps `value`, submitted `now`, as the player's best of every span of `board` it beats:
    /// a span's first score since it started over, or one above its best.
    bool SubmitScore(const std::string& board, const std::string& playerId, std::int64_t value, std::int64_t now);
    /// Every player's best of `board` in the span running `now`; rows whose score or time is no
    /// whole number are left out.
    [[nodiscard]] std::optional<std::vector<StoredScore>> ReadScores(const std::string& board, TimeSpan span, std::int64_t now);
    /// The bytes of a player's saved game, empty for one never saved; nothing when the read failed.
    [[nodiscard]] std::optional<SavedGameBytes> ReadSavedGame(const std::string& playerId, const std::string& name);
    bool WriteSavedGame(const std::string& playerId, const std::string& name, const SavedGameBytes& data, std::int64_t now);
    bool DeleteSavedGame(const std::string& playerId, const std::string& name);

    [[nodiscard]] const std::string& Problem() const { return problem_; }

private:
    enum Statement { kInsertPlayer, kSelectPlayer, kUpsertScore, kSelectScores, kSelectSave, kUpsertSave, kDeleteSave, kStatements };

    explicit ServiceDatabase(engine::SqliteConnection db) : db_(std::move(db)) {}
    bool Prepare(std::string& problem);
    /// The statement, reset and cleared of its bindings.
    sqlite3_stmt* Use(Statement statement);
    /// Runs a statement that returns no rows; false, with the reason kept, when it fails.
    bool Run(sqlite3_stmt* statement);
    bool Execute(const char* sql);
    void KeepProblem();

    engine::SqliteConnection db_;
    std::array<sqlite3_stmt*, kStatements> statements_{};
    std::string problem_;
};

}  // namespace sdk
