/*
 * Stores players, best scores and saved games in SQLite through statements that are compiled once
 * and reused for the object's life. Open turns away a path that is no regular file, then Prepare
 * checks the database, switches its journal, creates the tables and compiles the statements; the
 * caller gets an object only when all of that worked. From then on a call takes its statement from
 * Use, binds it, steps it and resets it. SubmitScore alone opens a transaction, since it writes
 * several rows that belong together. A failure's message is copied into problem_ before another
 * SQLite call can replace it.
 */
#include "sdk/gameservice/ServiceDatabase.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "engine/store/Sqlite.h"

namespace sdk {

namespace {

// Long enough for another install's transaction of a few rows, even on a slow disk.
constexpr int kBusyTimeoutMilliseconds = 5000;

// The period is a plain column of scores, not part of its key, so a player has one row per board
// and span, and a new period overwrites the old one. The players table must keep its implicit
// rowid, which the player query reads as the order of joining.
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, name TEXT NOT NULL, created INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, span INTEGER NOT NULL, player TEXT NOT NULL, period INTEGER NOT NULL,"
    " value INTEGER NOT NULL, submitted INTEGER NOT NULL, PRIMARY KEY(board, span, player));"
    "CREATE TABLE IF NOT EXISTS saved_games(player TEXT NOT NULL, name TEXT NOT NULL, data BLOB NOT NULL, modified INTEGER NOT NULL,"
    " PRIMARY KEY(player, name));";

// In the order of `ServiceDatabase::Statement`.
constexpr const char* kStatementTexts[] = {
    "INSERT OR IGNORE INTO players(id, name, created) VALUES(?1, ?2, ?3)",
    "SELECT id, name, rowid FROM players WHERE id = ?1",
    // A best of another span than the one running (also one of a day to come, left by a clock
    // that was set back since) or one that is no whole number gives way to any score; a best of
    // the running span only to a better one.
    "INSERT INTO scores(board, span, player, period, value, submitted) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"
    " ON CONFLICT(board, span, player) DO UPDATE SET period = excluded.period, value = excluded.value, submitted = excluded.submitted"
    " WHERE excluded.period IS NOT scores.period OR typeof(scores.value) <> 'integer' OR typeof(scores.submitted) <> 'integer'"
    " OR excluded.value > scores.value",
    "SELECT s.player, p.name, s.value, s.submitted FROM scores s LEFT JOIN players p ON p.id = s.player"
    " WHERE s.board = ?1 AND s.span = ?2 AND s.period = ?3",
    "SELECT data FROM saved_games WHERE player = ?1 AND name = ?2",
    "INSERT INTO saved_games(player, name, data, modified) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(player, name) DO UPDATE SET data = excluded.data, modified = excluded.modified",
    "DELETE FROM saved_games WHERE player = ?1 AND name = ?2",
};

// SubmitScore writes one row for each span listed here; a span left out would have no scores to
// read.
constexpr TimeSpan kSpans[] = {TimeSpan::Daily, TimeSpan::Weekly, TimeSpan::AllTime};

// Copies the message, since SQLite reuses its buffer on later calls. A null handle means that not
// even the connection could be allocated.
std::string Why(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

/// Switches the database to write-ahead mode. Installs opening a new database at the same moment
/// race for the switch, and SQLite answers the loser "database is locked" at once rather than
/// through the busy timeout, so the switch is tried again until the timeout has passed.
bool SwitchToWriteAhead(sqlite3* db) {
    constexpr auto kRetryPause = std::chrono::milliseconds(10);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMilliseconds);
    while (true) {
        engine::SqliteStatement wal = engine::PrepareSqlite(db, "PRAGMA journal_mode=WAL");
        // A failed prepare leaves nothing to step, so its code comes from the connection and goes
        // through the same busy test below.
        const int result = wal ? sqlite3_step(wal.get()) : sqlite3_errcode(db);
        if (result == SQLITE_ROW) return true;
        // The low byte is the primary code: an extended one such as SQLITE_BUSY_RECOVERY, 261,
        // gives 261 & 0xff = 5, which is SQLITE_BUSY.
        const bool busy = (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED;
        if (!busy || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kRetryPause);
    }
}

}  // namespace

std::unique_ptr<ServiceDatabase> ServiceDatabase::Open(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    // The link itself is tested for existence but its target for being a file, so a dangling link
    // is refused and a link to a regular file passes. A path with nothing there passes too, and is
    // left to SQLite to create.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error)) && !std::filesystem::is_regular_file(file, error)) {
        problem = "its database is not a file";
        return nullptr;
    }
    engine::SqliteConnection db = engine::OpenSqlite(file);
    // SQLite can hand back a connection even when opening failed, so a handle alone proves
    // nothing.
    if (!db || sqlite3_errcode(db.get()) != SQLITE_OK) {
        problem = Why(db.get());
        return nullptr;
    }
    // Set before Prepare, whose own reads and writes may already meet another install's lock.
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMilliseconds);
    // The object owns the connection from here, so a failed Prepare cleans up by destroying it,
    // whatever number of statements it had compiled.
    std::unique_ptr<ServiceDatabase> database(new ServiceDatabase(std::move(db)));
    return database->Prepare(problem) ? std::move(database) : nullptr;
}

// Runs before db_ is destroyed, as statements have to be finalized before their connection closes.
// Entries that were never prepared are null, which sqlite3_finalize ignores.
ServiceDatabase::~ServiceDatabase() {
    for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
}

// The order matters: nothing is written until the check has passed, and the statements can only be
// compiled once their tables exist.
bool ServiceDatabase::Prepare(std::string& problem) {
    // Compares the counts only; two texts in swapped places would still compile.
    static_assert(std::size(kStatementTexts) == kStatements);
    sqlite3* db = db_.get();
    // A damaged file or one that is no database fails its first read, here.
    engine::SqliteStatement check = engine::PrepareSqlite(db, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        problem = Why(db);
        return false;
    }
    // A sound database answers with the single row "ok". Otherwise each row describes a fault, and
    // just the first goes into the problem.
    if (const std::string verdict = engine::ColumnText(check.get(), 0); verdict != "ok") {
        problem = "the database is damaged (" + verdict + ")";
        return false;
    }
    // The check was stepped to its first row and not to its end, so it still holds a read open,
    // and SQLite cannot change the journal mode during one.
    check.reset();
    if (!SwitchToWriteAhead(db) || !engine::ExecuteSqlite(db, kCreateTables)) {
        problem = Why(db);
        return false;
    }
    for (std::size_t i = 0; i < statements_.size(); ++i) {
        // CREATE TABLE IF NOT EXISTS accepts an existing table of any shape. Compiling against it
        // is what exposes a missing column or a missing key for ON CONFLICT; column types are not
        // compared.
        if (sqlite3_prepare_v2(db, kStatementTexts[i], -1, &statements_[i], nullptr) != SQLITE_OK) {
            problem = "its tables are not the game service's (" + Why(db) + ")";
            return false;
        }
    }
    return true;
}

// Each statement exists once, so a caller must be done with it before the same one is asked for
// again: the reset drops its rows.
sqlite3_stmt* ServiceDatabase::Use(Statement statement) {
    sqlite3_stmt* prepared = statements_[statement];
    sqlite3_reset(prepared);
    sqlite3_clear_bindings(prepared);
    return prepared;
}

// Only SQLITE_DONE counts as success. The reset ends the statement on both paths, so that it holds
// no lock after the call.
bool ServiceDatabase::Run(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done) KeepProblem();
    sqlite3_reset(statement);
    return done;
}

bool ServiceDatabase::Execute(const char* sql) {
    if (engine::ExecuteSqlite(db_.get(), sql)) return true;
    KeepProblem();
    return false;
}

// Nothing clears the message on success, so it tells of the latest failure and not of the latest
// call.
void ServiceDatabase::KeepProblem() { problem_ = Why(db_.get()); }

// An existing id is also a success, and keeps its first name and creation time.
bool ServiceDatabase::EnsurePlayer(const std::string& id, const std::string& name, std::int64_t now) {
    sqlite3_stmt* insert = Use(kInsertPlayer);
    engine::BindText(insert, 1, id);
    engine::BindText(insert, 2, name);
    sqlite3_bind_int64(insert, 3, now);
    return Run(insert);
}

// Unknown ids are skipped and repeated ones are answered again, so results must be matched by id
// and not by position: asking for a, x, b with x unknown gives a, b.
std::optional<std::vector<StoredPlayer>> ServiceDatabase::ReadPlayers(const std::vector<std::string>& ids) {
    std::vector<StoredPlayer> players;
    for (const std::string& id : ids) {
        sqlite3_stmt* select = Use(kSelectPlayer);
        engine::BindText(select, 1, id);
        const int result = sqlite3_step(select);
        if (result == SQLITE_ROW) players.push_back({engine::ColumnText(select, 0), engine::ColumnText(select, 1), sqlite3_column_int64(select, 2)});
        const bool failed = result != SQLITE_ROW && result != SQLITE_DONE;
        if (failed) KeepProblem();
        sqlite3_reset(select);
        if (failed) return std::nullopt;
    }
    return players;
}

// True means the score was processed, not that it was a best. With bests of 120, 200 and 500 in
// the running daily, weekly and all-time spans, 150 replaces only the 120. BEGIN IMMEDIATE takes
// the write lock up front, so waiting for another install happens before any row is touched.
bool ServiceDatabase::SubmitScore(const std::string& board, const std::string& playerId, std::int64_t value, std::int64_t now) {
    // The spans change together or not at all.
    if (!Execute("BEGIN IMMEDIATE")) return false;
    for (const TimeSpan span : kSpans) {
        sqlite3_stmt* upsert = Use(kUpsertScore);
        engine::BindText(upsert, 1, board);
        sqlite3_bind_int(upsert, 2, static_cast<int>(span));
        engine::BindText(upsert, 3, playerId);
        // ReadScores looks rows up by this same SpanStart value, so the two must go on computing
        // it alike.
        sqlite3_bind_int64(upsert, 4, SpanStart(span, now));
        sqlite3_bind_int64(upsert, 5, value);
        sqlite3_bind_int64(upsert, 6, now);
        if (!Run(upsert)) {
            // Goes past Execute, which would overwrite the kept reason of the failed upsert if the
            // rollback failed as well.
            engine::ExecuteSqlite(db_.get(), "ROLLBACK");
            return false;
        }
    }
    if (Execute("COMMIT")) return true;
    // A commit that fails can leave the transaction open, and the next BEGIN would then be
    // refused.
    engine::ExecuteSqlite(db_.get(), "ROLLBACK");
    return false;
}

// Rows of an earlier period stay in the table but do not match, so a player without a score in the
// running one is absent. The query sets no order; ranking is up to the caller.
std::optional<std::vector<StoredScore>> ServiceDatabase::ReadScores(const std::string& board, TimeSpan span, std::int64_t now) {
    sqlite3_stmt* select = Use(kSelectScores);
    engine::BindText(select, 1, board);
    sqlite3_bind_int(select, 2, static_cast<int>(span));
    sqlite3_bind_int64(select, 3, SpanStart(span, now));
    std::vector<StoredScore> scores;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(select)) == SQLITE_ROW) {
        // An INTEGER column in SQLite can still hold text or a fraction, which
        // sqlite3_column_int64 would silently convert.
        if (sqlite3_column_type(select, 2) != SQLITE_INTEGER || sqlite3_column_type(select, 3) != SQLITE_INTEGER) continue;
        scores.push_back({engine::ColumnText(select, 0), engine::ColumnText(select, 1), sqlite3_column_int64(select, 2),
                          sqlite3_column_int64(select, 3)});
    }
    // The loop also ends on an error, and then the rows read so far are dropped rather than passed
    // off as the whole board.
    const bool failed = result != SQLITE_DONE;
    if (failed) KeepProblem();
    sqlite3_reset(select);
    if (failed) return std::nullopt;
    return scores;
}

std::optional<SavedGameBytes> ServiceDatabase::ReadSavedGame(const std::string& playerId, const std::string& name) {
    sqlite3_stmt* select = Use(kSelectSave);
    engine::BindText(select, 1, playerId);
    engine::BindText(select, 2, name);
    const int result = sqlite3_step(select);
    SavedGameBytes data;
    if (result == SQLITE_ROW) {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(select, 0));
        // The blob belongs to the statement and is gone after the reset, so it is copied first. A
        // zero-length one comes as a null pointer with size 0 and gives empty data.
        data.assign(bytes, bytes + sqlite3_column_bytes(select, 0));
    }
    const bool failed = result != SQLITE_ROW && result != SQLITE_DONE;
    if (failed) KeepProblem();
    sqlite3_reset(select);
    if (failed) return std::nullopt;
    return data;
}

bool ServiceDatabase::WriteSavedGame(const std::string& playerId, const std::string& name, const SavedGameBytes& data, std::int64_t now) {
    sqlite3_stmt* upsert = Use(kUpsertSave);
    engine::BindText(upsert, 1, playerId);
    engine::BindText(upsert, 2, name);
    // A zero-length blob bound from no memory would be NULL, which the column refuses.
    static constexpr std::uint8_t kNothing = 0;
    // SQLITE_STATIC makes SQLite read the caller's bytes in place, which works because Run steps
    // the statement before this call returns.
    sqlite3_bind_blob64(upsert, 3, data.empty() ? &kNothing : data.data(), data.size(), SQLITE_STATIC);
    sqlite3_bind_int64(upsert, 4, now);
    return Run(upsert);
}

// Deleting a save that does not exist succeeds too.
bool ServiceDatabase::DeleteSavedGame(const std::string& playerId, const std::string& name) {
    sqlite3_stmt* remove = Use(kDeleteSave);
    engine::BindText(remove, 1, playerId);
    engine::BindText(remove, 2, name);
    return Run(remove);
}

}  // namespace sdk
