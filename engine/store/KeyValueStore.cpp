#include "engine/store/KeyValueStore.h"

#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/store/Sqlite.h"
#include "engine/store/StoreFiles.h"
#include "engine/store/StoreRebuild.h"

namespace engine {

namespace {

std::string_view TypeName(int sqliteType) {
    switch (sqliteType) {
        case SQLITE_INTEGER: return "an integer";
        case SQLITE_FLOAT: return "a real number";
        case SQLITE_TEXT: return "a text";
        case SQLITE_BLOB: return "a blob";
        default: return "null";
    }
}

// Damage, or a database that is not the store: SQLite's plain error is all its statements can
// meet in a file of another shape (no table kv, or a kv of other columns or a view).
bool IsNotAStore(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

/// `problem`, followed by what to make writable when a file of the store is not.
std::string Explained(const std::filesystem::path& file, std::string problem) {
    const std::string advice = AccessAdvice(file);
    return advice.empty() ? problem : problem + ": " + advice;
}

void LogMemoryOnly(const std::filesystem::path& file, const std::string& problem) {
    Log::Error("Key-value store {0} cannot be opened ({1}); keeping keys in memory only, nothing will be saved",
               file.string(), problem);
}

// Write-ahead log with synchronous=FULL: a commit appends the flush to the log and syncs it once,
// and the next open replays only whole, checksummed commits, so a kill at any moment keeps either
// the whole flush or none of it and never touches what was flushed before. FULL rather than
// NORMAL because the phone may kill the game right after it flushes on going to the background;
// the saved game must be on disk when Flush returns, not at the next checkpoint. The log also lets
// a person read the file with the sqlite3 shell while the game runs.
bool PrepareForWrites(sqlite3* db) {
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreateKeyValueTable}) {
        if (!ExecuteSqlite(db, sql)) return false;
    }
    return true;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    if (FinishInterruptedRebuild(file_)) {
        Log::Error("Key-value store {0}: the last run was stopped while rebuilding it from a damaged file; put the rebuilt "
                   "store in place, and the damaged file is beside it under a .corrupt name",
                   file_.string());
    }
    std::string problem;
    switch (TryOpen(problem)) {
        case OpenOutcome::Ready: ReportReadOnly(); break;
        case OpenOutcome::Corrupt: RebuildFromReadableRows(problem); break;
        case OpenOutcome::Unusable: LogMemoryOnly(file_, problem); break;
    }
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const auto* number = std::get_if<std::int32_t>(&found->second);
    return number != nullptr ? *number : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(defaultValue);
    const auto* text = std::get_if<std::string>(&found->second);
    return text != nullptr ? *text : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), value);
    dirtyKeys_.emplace(key);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    dirtyKeys_.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
    dirtyKeys_.emplace(key);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    dirtyKeys_.clear();
    clearedAll_ = true;
}

bool KeyValueStore::Flush(FlushMoment moment) {
    if (!clearedAll_ && dirtyKeys_.empty()) return true;
    const bool last = moment == FlushMoment::Final;
    if (!db_) {
        Log::Error(last ? "Key-value store {0} lives in memory only; its changes could not be saved and are lost"
                        : "Key-value store {0} lives in memory only; nothing was saved",
                   file_.string());
        return false;
    }
    std::string problem;
    if (!WriteChanges(problem)) {
        Log::Error(last ? "Key-value store {0}: its unsaved changes could not be saved and are lost: {1}"
                        : "Key-value store {0} could not save its changes ({1}); they stay pending for the next flush",
                   file_.string(), problem);
        return false;
    }
    dirtyKeys_.clear();
    clearedAll_ = false;
    ++flushCount_;
    return true;
}

const std::filesystem::path& KeyValueStore::File() const { return file_; }

KeyValueStore::OpenOutcome KeyValueStore::TryOpen(std::string& problem) {
    writes_ = {};
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        problem = Explained(file_, "its folder cannot be created: " + error.message());
        return OpenOutcome::Unusable;
    }
    db_ = OpenSqlite(file_);
    const OpenOutcome outcome = sqlite3_errcode(db_.get()) == SQLITE_OK ? Configure(problem) : DescribeFailure(problem);
    if (outcome != OpenOutcome::Ready) values_.clear();
    // The connection to a damaged file stays open: its readable rows are what the store is rebuilt from.
    if (outcome == OpenOutcome::Unusable) db_.reset();
    return outcome;
}

KeyValueStore::OpenOutcome KeyValueStore::Configure(std::string& problem) {
    // Everything that can tell the file is damaged, or no store, is asked before anything writes to
    // it, so such a file is set aside as it was found. A quick check would miss damage to the key
    // index, which only writes walk: each flush would then add a second row for its key while every
    // open read the first. The store is small, which keeps a full check cheap.
    {
        // Scoped: an unfinished statement would keep the read transaction open for the pragmas below.
        const SqliteStatement check = PrepareSqlite(db_.get(), "PRAGMA integrity_check(1)");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return DescribeFailure(problem);
        if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
            problem = std::move(verdict);
            return OpenOutcome::Corrupt;
        }
    }
    // Read-only while every file of the store may be written: the file's own header forbids
    // writing (a newer format, or damage there), and it would never save again.
    if (sqlite3_db_readonly(db_.get(), "main") == 1 && AccessAdvice(file_).empty()) {
        problem = "its header forbids writing to it";
        return OpenOutcome::Corrupt;
    }
    if (!LoadRows() || !PrepareForWrites(db_.get())) return DescribeFailure(problem);
    return OpenOutcome::Ready;
}

KeyValueStore::OpenOutcome KeyValueStore::DescribeFailure(std::string& problem) const {
    if (IsNotAStore(sqlite3_errcode(db_.get()))) {
        problem = sqlite3_errmsg(db_.get());
        return OpenOutcome::Corrupt;
    }
    problem = Explained(file_, sqlite3_errmsg(db_.get()));
    return OpenOutcome::Unusable;
}

bool KeyValueStore::LoadRows() {
    // A new file has no table yet; PrepareForWrites makes it. Scoped: finalizing a statement clears
    // the connection's error, which must say why the one below failed.
    {
        const SqliteStatement table = PrepareSqlite(db_.get(), "SELECT 1 FROM sqlite_schema WHERE name = 'kv' COLLATE NOCASE");
        if (!table) return false;
        if (const int found = sqlite3_step(table.get()); found != SQLITE_ROW) return found == SQLITE_DONE;
    }
    const SqliteStatement select = PrepareSqlite(db_.get(), "SELECT key, value FROM kv");
    if (!select) return false;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) {
            Log::Warning("Key-value store {0}: skipped a row whose key is {1}, not a text", file_.string(),
                         TypeName(sqlite3_column_type(select.get(), 0)));
            continue;
        }
        std::string key = ColumnText(select.get(), 0);
        const int type = sqlite3_column_type(select.get(), 1);
        if (type == SQLITE_TEXT) {
            values_.emplace(std::move(key), ColumnText(select.get(), 1));
        } else if (type != SQLITE_INTEGER) {
            Log::Warning("Key-value store {0}: skipped key {1}, which holds {2} instead of an integer or a text",
                         file_.string(), key, TypeName(type));
        } else if (const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
                   number < std::numeric_limits<std::int32_t>::min() ||
                   number > std::numeric_limits<std::int32_t>::max()) {
            Log::Warning("Key-value store {0}: skipped key {1}, whose integer {2} is outside the 32-bit range",
                         file_.string(), key, number);
        } else {
            values_.emplace(std::move(key), static_cast<std::int32_t>(number));
        }
    }
    return stepped == SQLITE_DONE;
}

void KeyValueStore::ReportReadOnly() {
    if (sqlite3_db_readonly(db_.get(), "main") != 1) return;
    reconnectBeforeWrite_ = true;
    Log::Error("Key-value store {0} could only be opened for reading ({1}); changes will not be saved until it can be written",
               file_.string(), Explained(file_, "the system refuses writing"));
}

void KeyValueStore::RebuildFromReadableRows(const std::string& damage) {
    writes_ = {};
    std::string problem;
    const std::optional<StoreRebuild> rebuild = RebuildDamagedStore(file_, std::move(db_), problem);
    if (!rebuild) {
        Log::Error("Key-value store {0} is not a sound store ({1}) and could not be rebuilt ({2}); left it in place to try "
                   "again at the next start and keeping keys in memory only, nothing will be saved",
                   file_.string(), damage, Explained(file_, problem));
        return;
    }
    Log::Error("Key-value store {0} is not a sound store ({1}); moved it aside to {2} and rebuilt the store from the {3} "
               "rows that could still be read",
               file_.string(), damage, rebuild->aside.string(), rebuild->keptRows);
    if (std::string reopenProblem; TryOpen(reopenProblem) != OpenOutcome::Ready) {
        db_.reset();
        LogMemoryOnly(file_, reopenProblem);
    }
}

bool KeyValueStore::Reconnect(std::string& problem) {
    // The old connection goes first: SQLite shares what it opened for a file (its locks, the log's
    // index) among the connections of a process, and the new one must open all of it afresh.
    writes_ = {};
    db_.reset();
    db_ = OpenSqlite(file_);
    if (sqlite3_errcode(db_.get()) != SQLITE_OK || !PrepareForWrites(db_.get())) return Refused(problem);
    reconnectBeforeWrite_ = sqlite3_db_readonly(db_.get(), "main") == 1;
    if (reconnectBeforeWrite_) problem = Explained(file_, "the file can only be opened for reading");
    return !reconnectBeforeWrite_;
}

bool KeyValueStore::WriteChanges(std::string& problem) {
    if (reconnectBeforeWrite_ && !Reconnect(problem)) return false;
    if (!PrepareWrites()) return Refused(problem);
    const auto run = [](const SqliteStatement& statement) {
        const bool done = sqlite3_step(statement.get()) == SQLITE_DONE;
        sqlite3_reset(statement.get());
        return done;
    };
    if (!run(writes_.begin)) return Refused(problem);
    if (ApplyChanges() && run(writes_.commit)) return true;
    Refused(problem);
    // A refused COMMIT can leave the transaction open; end it so the next flush starts clean.
    if (sqlite3_get_autocommit(db_.get()) == 0) run(writes_.rollback);
    return false;
}

bool KeyValueStore::PrepareWrites() {
    if (writes_.upsert) return true;
    sqlite3* db = db_.get();
    WriteStatements prepared{PrepareSqlite(db, "BEGIN IMMEDIATE"),
                             PrepareSqlite(db, "COMMIT"),
                             PrepareSqlite(db, "ROLLBACK"),
                             PrepareSqlite(db, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)"),
                             PrepareSqlite(db, "DELETE FROM kv WHERE key = ?1"),
                             PrepareSqlite(db, "DELETE FROM kv")};
    if (!prepared.begin || !prepared.commit || !prepared.rollback || !prepared.upsert || !prepared.erase || !prepared.clear) return false;
    writes_ = std::move(prepared);
    return true;
}

bool KeyValueStore::ApplyChanges() {
    const auto step = [](sqlite3_stmt* statement) {
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return done;
    };
    const auto writeKey = [&](const std::string& key) {
        const auto found = values_.find(key);
        sqlite3_stmt* statement = found == values_.end() ? writes_.erase.get() : writes_.upsert.get();
        bool bound = BindText(statement, 1, key) == SQLITE_OK;
        if (bound && found != values_.end()) {
            const auto* number = std::get_if<std::int32_t>(&found->second);
            bound = (number != nullptr ? sqlite3_bind_int64(statement, 2, *number)
                                       : BindText(statement, 2, std::get<std::string>(found->second))) == SQLITE_OK;
        }
        if (!bound) {
            sqlite3_clear_bindings(statement);
            return false;
        }
        return step(statement);
    };

    if (clearedAll_ && !step(writes_.clear.get())) return false;
    for (const std::string& key : dirtyKeys_) {
        if (!writeKey(key)) return false;
    }
    return true;
}

bool KeyValueStore::Refused(std::string& problem) {
    problem = Explained(file_, sqlite3_errmsg(db_.get()));
    reconnectBeforeWrite_ = true;
    return false;
}

}  // namespace engine
