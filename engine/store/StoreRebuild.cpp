#include "engine/store/StoreRebuild.h"

#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>

#include "engine/store/Sqlite.h"
#include "engine/store/StoreFiles.h"

namespace engine {

namespace {

struct ValueFreer {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using OwnedValue = std::unique_ptr<sqlite3_value, ValueFreer>;

struct SalvagedRow {
    OwnedValue key;
    OwnedValue value;
};

// By rowid. A key written again through a broken key index is not found there and lands in a new
// row with a higher rowid than its old one, so of the rows of one key the last holds its last write.
using SalvagedRows = std::map<sqlite3_int64, SalvagedRow>;

/// Adds the rows `select` (rowid, key, value) yields until it ends or meets damage; true when it ended.
bool StepInto(sqlite3_stmt* select, SalvagedRows& rows) {
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(select)) == SQLITE_ROW) {
        SalvagedRow row{OwnedValue(sqlite3_value_dup(sqlite3_column_value(select, 1))),
                        OwnedValue(sqlite3_value_dup(sqlite3_column_value(select, 2)))};
        if (row.key && row.value) rows.try_emplace(sqlite3_column_int64(select, 0), std::move(row));
    }
    return stepped == SQLITE_DONE;
}

SalvagedRows ReadableRows(sqlite3* db) {
    SalvagedRows rows;
    // The table's own tree in rowid order, never the key index, which may be what is damaged.
    const SqliteStatement forward = PrepareSqlite(db, "SELECT rowid, key, value FROM kv NOT INDEXED ORDER BY rowid");
    if (!forward || StepInto(forward.get(), rows)) return rows;
    // Damage stopped the scan. The rows beyond it are the most recently written, so they are read
    // from the other end, back to the damage.
    const SqliteStatement backward =
        PrepareSqlite(db, "SELECT rowid, key, value FROM kv NOT INDEXED WHERE rowid > ?1 ORDER BY rowid DESC");
    if (!backward) return rows;
    sqlite3_bind_int64(backward.get(), 1, rows.empty() ? std::numeric_limits<sqlite3_int64>::min() : rows.rbegin()->first);
    StepInto(backward.get(), rows);
    return rows;
}

void RemoveWithCompanions(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const std::string_view suffix : kStoreFileSuffixes) std::filesystem::remove(WithSuffix(file, suffix), ignored);
}

/// Writes `rows` into a new database at `target`, oldest first, so that a key found in several rows
/// keeps its last value. The number of rows it holds, or nullopt when it could not be written.
std::optional<int> WriteStore(const std::filesystem::path& target, const SalvagedRows& rows, std::string& problem) {
    RemoveWithCompanions(target);
    const SqliteConnection db = OpenSqlite(target);
    const auto failed = [&] {
        problem = sqlite3_errmsg(db.get());
        return std::nullopt;
    };
    if (sqlite3_errcode(db.get()) != SQLITE_OK) return failed();
    // A rollback journal with synchronous FULL: COMMIT returns once the file is whole on the disk,
    // and once closed the file needs nothing beside it, so it can take the store's name.
    for (const char* sql : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL", "BEGIN", kCreateKeyValueTable}) {
        if (!ExecuteSqlite(db.get(), sql)) return failed();
    }
    const SqliteStatement insert = PrepareSqlite(db.get(), "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)");
    if (!insert) return failed();
    for (const auto& [rowid, row] : rows) {
        sqlite3_bind_value(insert.get(), 1, row.key.get());
        sqlite3_bind_value(insert.get(), 2, row.value.get());
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return failed();
        sqlite3_reset(insert.get());
    }
    const SqliteStatement count = PrepareSqlite(db.get(), "SELECT count(*) FROM kv");
    if (!count || sqlite3_step(count.get()) != SQLITE_ROW) return failed();
    const int kept = sqlite3_column_int(count.get(), 0);
    sqlite3_reset(count.get());
    if (!ExecuteSqlite(db.get(), "COMMIT")) return failed();
    return kept;
}

bool Failed(std::string& problem, std::string_view what, const std::filesystem::path& file, const std::error_code& error) {
    problem = std::string(what) + " " + file.string() + ": " + error.message();
    return false;
}

/// Gives the damaged file and its companions a second name at `aside`: they stay where they are
/// until the rebuilt store replaces them, and stay as they were found.
bool SyncFolderOf(const std::filesystem::path& file, std::string& problem) {
    const std::error_code error = SyncToDisk(file.parent_path());
    return !error || Failed(problem, "cannot sync the folder of", file, error);
}

bool KeepAside(const std::filesystem::path& file, const std::filesystem::path& aside, std::string& problem) {
    std::error_code error;
    for (const std::string_view suffix : kStoreFileSuffixes) {
        const std::filesystem::path from = WithSuffix(file, suffix);
        if (!std::filesystem::exists(from, error)) continue;
        const std::filesystem::path to = WithSuffix(aside, suffix);
        std::filesystem::create_hard_link(from, to, error);
        // Some file systems have no hard links; a copy keeps the same bytes.
        if (error) std::filesystem::copy_file(from, to, error);
        if (!error) error = SyncToDisk(to);
        if (error) return Failed(problem, "cannot keep the damaged file as", to, error);
    }
    return SyncFolderOf(file, problem);
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& problem) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error ? Failed(problem, "cannot rename to", to, error) : SyncFolderOf(to, problem);
}

std::filesystem::path RebuiltPath(const std::filesystem::path& file) { return WithSuffix(file, ".rebuilt"); }

/// Replaces the damaged file by the rebuilt one. Its companions go first, and for good: SQLite
/// would read a log left beside the new file as the new file's own.
bool PutRebuiltInPlace(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    // The first suffix is the store's own file's (none).
    for (const std::string_view suffix : std::span(kStoreFileSuffixes).subspan(1)) {
        const std::filesystem::path companion = WithSuffix(file, suffix);
        std::filesystem::remove(companion, error);
        if (error) return Failed(problem, "cannot remove", companion, error);
    }
    return SyncFolderOf(file, problem) && Rename(RebuiltPath(file), file, problem);
}

}  // namespace

std::optional<StoreRebuild> RebuildDamagedStore(const std::filesystem::path& file, SqliteConnection damaged, std::string& problem) {
    const SalvagedRows rows = ReadableRows(damaged.get());
    // Closing must not fold the log into the damaged file: both are set aside as they were found.
    sqlite3_db_config(damaged.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    damaged.reset();

    // Three steps, each safe to be killed after. The new file is made under a name of its own;
    // renamed to `.rebuilt` once whole, it is the one a later open puts in place.
    const std::filesystem::path building = WithSuffix(file, ".rebuilding");
    StoreRebuild rebuild{UnusedAsidePath(file)};
    const std::optional<int> kept = WriteStore(building, rows, problem);
    if (!kept || !KeepAside(file, rebuild.aside, problem) || !Rename(building, RebuiltPath(file), problem)) {
        RemoveWithCompanions(building);
        return std::nullopt;
    }
    if (!PutRebuiltInPlace(file, problem)) return std::nullopt;
    rebuild.keptRows = *kept;
    return rebuild;
}

bool FinishInterruptedRebuild(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(RebuiltPath(file), error)) return false;
    // Should it fail, the damaged file is still in place and the open rebuilds it again.
    std::string ignored;
    return PutRebuiltInPlace(file, ignored);
}

}  // namespace engine
