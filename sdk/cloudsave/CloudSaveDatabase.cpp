/*
 * Keeps each player's cloud save entries, and the player each identity belongs to, in an SQLite
 * file. Every operation gets its own connection from Open, which creates the folder and tables if
 * needed, and gives it up on return. Bound prepares a statement and binds its texts, and Run
 * executes those that return no rows. Failures are logged and come back as false or nullopt, so
 * finding nothing can be told from failing.
 */
#include "sdk/cloudsave/CloudSaveDatabase.h"

#include <initializer_list>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/store/Sqlite.h"

namespace sdk {

namespace {

// The paired key gives each player one value per key, which INSERT OR REPLACE relies on to
// overwrite. An identity has one player, but several identities may name the same one.
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS entries(player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(player, key));"
    "CREATE TABLE IF NOT EXISTS identities(identity TEXT PRIMARY KEY, player TEXT NOT NULL);";

/// The statement with its first `?`s bound to `texts` in order; empty when it cannot be made.
engine::SqliteStatement Bound(sqlite3* db, std::string_view sql, std::initializer_list<const std::string*> texts) {
    engine::SqliteStatement statement = engine::PrepareSqlite(db, sql);
    // SQLite numbers its parameters from 1.
    int index = 1;
    for (const std::string* text : texts) {
        // Once a bind fails the statement is empty, and the remaining texts are skipped.
        if (statement && engine::BindText(statement.get(), index++, *text) != SQLITE_OK) statement.reset();
    }
    return statement;
}

/// Runs a statement that returns no rows.
bool Run(sqlite3* db, std::string_view sql, std::initializer_list<const std::string*> texts) {
    const engine::SqliteStatement statement = Bound(db, sql, texts);
    return statement && sqlite3_step(statement.get()) == SQLITE_DONE;
}

}  // namespace

CloudSaveDatabase::CloudSaveDatabase(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Returns false so that callers can write "|| Fail(...)". The message is the connection's latest
// error, so call this before using the connection again.
bool CloudSaveDatabase::Fail(sqlite3* db, std::string_view doing) const {
    engine::Log::Error("Cloud save service: {0}: {1} failed: {2}", File().string(), doing, db ? sqlite3_errmsg(db) : "out of memory");
    return false;
}

engine::SqliteConnection CloudSaveDatabase::Open() const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        engine::Log::Error("Cloud save service: cannot make the folder {0}: {1}", folder_.string(), error.message());
        return {};
    }
    engine::SqliteConnection db = engine::OpenSqlite(File());
    // SQLite can hand back a connection even when opening failed, so a non-null one still needs
    // its error code checked.
    if (!db || sqlite3_errcode(db.get()) != SQLITE_OK || !engine::ExecuteSqlite(db.get(), kCreateTables)) {
        Fail(db.get(), "opening");
        return {};
    }
    return db;
}

std::optional<std::map<std::string, std::string>> CloudSaveDatabase::Load(const std::string& player, const std::set<std::string>& keys) const {
    engine::SqliteConnection db = Open();
    if (!db) return std::nullopt;
    // Only the player is bound here; the loop binds the second parameter for each key. Declared
    // after the connection, the statement is also destroyed before it.
    const engine::SqliteStatement select = Bound(db.get(), "SELECT value FROM entries WHERE player = ? AND key = ?", {&player});
    if (!select) {
        Fail(db.get(), "reading");
        return std::nullopt;
    }
    std::map<std::string, std::string> found;
    for (const std::string& key : keys) {
        // SQLite refuses to bind to a statement that has been stepped and not reset. A reset keeps
        // the bindings, so the player stays bound from key to key.
        sqlite3_reset(select.get());
        if (engine::BindText(select.get(), 2, key) != SQLITE_OK) {
            Fail(db.get(), "reading");
            return std::nullopt;
        }
        // A key without a row is no failure and is left out: asking for "a" and "b" with only "a"
        // stored returns one entry.
        const int step = sqlite3_step(select.get());
        if (step == SQLITE_ROW) {
            found[key] = engine::ColumnText(select.get(), 0);
        } else if (step != SQLITE_DONE) {
            Fail(db.get(), "reading");
            return std::nullopt;
        }
    }
    return found;
}

bool CloudSaveDatabase::Save(const std::string& player, const std::map<std::string, std::string>& entries) const {
    engine::SqliteConnection db = Open();
    if (!db) return false;
    // Takes the write lock at the start, so a competing writer shows up before anything is
    // written. The entries are then saved all together or not at all; stored keys not among them
    // stay as they are.
    if (!engine::ExecuteSqlite(db.get(), "BEGIN IMMEDIATE")) return Fail(db.get(), "saving");
    for (const auto& [key, value] : entries) {
        if (!Run(db.get(), "INSERT OR REPLACE INTO entries(player, key, value) VALUES(?, ?, ?)", {&player, &key, &value})) {
            // Closing the connection rolls back what this call wrote.
            return Fail(db.get(), "saving");
        }
    }
    return engine::ExecuteSqlite(db.get(), "COMMIT") || Fail(db.get(), "saving");
}

bool CloudSaveDatabase::DeleteAll(const std::string& player) const {
    engine::SqliteConnection db = Open();
    if (!db) return false;
    // Deleting for a player without entries succeeds too. The identities linked to the player are
    // kept.
    return Run(db.get(), "DELETE FROM entries WHERE player = ?", {&player}) || Fail(db.get(), "deleting");
}

std::optional<std::string> CloudSaveDatabase::PlayerOf(const std::string& identity) const {
    engine::SqliteConnection db = Open();
    if (!db) return std::nullopt;
    const engine::SqliteStatement select = Bound(db.get(), "SELECT player FROM identities WHERE identity = ?", {&identity});
    // A statement that could not be made is treated as a failed step and shares the error path
    // below.
    const int step = select ? sqlite3_step(select.get()) : SQLITE_ERROR;
    if (step == SQLITE_ROW) return engine::ColumnText(select.get(), 0);
    // An empty string means the identity is not linked yet, while nullopt means the lookup failed.
    if (step == SQLITE_DONE) return std::string();
    Fail(db.get(), "signing in");
    return std::nullopt;
}

bool CloudSaveDatabase::Link(const std::string& identity, const std::string& player) const {
    engine::SqliteConnection db = Open();
    if (!db) return false;
    // Linking an identity again moves it to the new player; the entries of the former one are not
    // touched.
    return Run(db.get(), "INSERT OR REPLACE INTO identities(identity, player) VALUES(?, ?)", {&identity, &player}) || Fail(db.get(), "signing in");
}

}  // namespace sdk
