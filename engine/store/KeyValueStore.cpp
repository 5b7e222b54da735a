#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

namespace {

// How long a flush waits for a tool (such as the sqlite3 shell) that holds the write lock before
// giving up and keeping its changes pending.
constexpr int kBusyTimeoutMilliseconds = 1000;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return Statement(statement);
}

bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The statement only reads `text` during the step that follows, while the caller still owns it.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::string_view TypeName(int sqliteType) {
    switch (sqliteType) {
        case SQLITE_INTEGER: return "an integer";
        case SQLITE_FLOAT: return "a real number";
        case SQLITE_TEXT: return "a text";
        case SQLITE_BLOB: return "a blob";
        default: return "null";
    }
}

bool IsCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::filesystem::path UnusedCorruptPath(const std::filesystem::path& file) {
    std::filesystem::path candidate = file;
    candidate += ".corrupt";
    std::error_code error;
    for (int number = 2; std::filesystem::exists(candidate, error); ++number) {
        candidate = file;
        candidate += ".corrupt-" + std::to_string(number);
    }
    return candidate;
}

void LogMemoryOnly(const std::filesystem::path& file, const std::string& problem) {
    Log::Error("Key-value store {0} cannot be opened ({1}); keeping keys in memory only, nothing will be saved",
               file.string(), problem);
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    std::string problem;
    switch (TryOpen(problem)) {
        case OpenOutcome::Ready: break;
        case OpenOutcome::Corrupt: OpenMovingAsideCorruptFile(problem); break;
        case OpenOutcome::Unusable: LogMemoryOnly(file_, problem); break;
    }
}

KeyValueStore::~KeyValueStore() { CloseDatabase(); }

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

bool KeyValueStore::Flush() {
    if (db_ == nullptr) {
        Log::Error("Key-value store {0} lives in memory only; nothing was saved", file_.string());
        return false;
    }
    if (!clearedAll_ && dirtyKeys_.empty()) return true;
    std::string problem;
    if (!WriteChanges(problem)) {
        Log::Error("Key-value store {0} could not save its changes ({1}); they stay pending for the next flush",
                   file_.string(), problem);
        return false;
    }
    dirtyKeys_.clear();
    clearedAll_ = false;
    return true;
}

const std::filesystem::path& KeyValueStore::File() const { return file_; }

KeyValueStore::OpenOutcome KeyValueStore::TryOpen(std::string& problem) {
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        problem = "its folder cannot be created: " + error.message();
        return OpenOutcome::Unusable;
    }
    const int opened =
        sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const OpenOutcome outcome = opened == SQLITE_OK ? Configure(problem) : DescribeFailure(problem);
    if (outcome != OpenOutcome::Ready) {
        values_.clear();
        CloseDatabase();
    }
    return outcome;
}

KeyValueStore::OpenOutcome KeyValueStore::Configure(std::string& problem) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);

    // Checked before anything writes to the file, so a damaged file is set aside as it was found.
    // The key index is only walked by writes, so damage there would otherwise surface at a flush.
    // The store is small, which keeps a full check cheap.
    {
        // Scoped: an unfinished statement would keep the read transaction open for the pragmas below.
        const Statement check = Prepare(db_, "PRAGMA quick_check");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return DescribeFailure(problem);
        if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
            problem = std::move(verdict);
            return OpenOutcome::Corrupt;
        }
    }

    // Write-ahead log with synchronous=FULL: a commit appends the flush to the log and syncs it once,
    // and the next open replays only whole, checksummed commits, so a kill at any moment keeps either
    // the whole flush or none of it and never touches what was flushed before. FULL rather than
    // NORMAL because the phone may kill the game right after it flushes on going to the background;
    // the saved game must be on disk when Flush returns, not at the next checkpoint. The log also lets
    // a person read the file with the sqlite3 shell while the game runs.
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)"}) {
        if (!Execute(db_, sql)) return DescribeFailure(problem);
    }
    if (!LoadRows()) return DescribeFailure(problem);
    return OpenOutcome::Ready;
}

KeyValueStore::OpenOutcome KeyValueStore::DescribeFailure(std::string& problem) const {
    problem = sqlite3_errmsg(db_);
    return IsCorruption(sqlite3_errcode(db_)) ? OpenOutcome::Corrupt : OpenOutcome::Unusable;
}

bool KeyValueStore::LoadRows() {
    const Statement select = Prepare(db_, "SELECT key, value FROM kv");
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

void KeyValueStore::OpenMovingAsideCorruptFile(const std::string& problem) {
    const std::filesystem::path aside = UnusedCorruptPath(file_);
    // Only the file itself moves: SQLite folded in or discarded its journals when the failed open
    // closed it, and it ignores journals found beside the empty file that takes its place.
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        Log::Error("Key-value store {0} is not a readable SQLite store ({1}) and cannot be moved aside to {2} ({3}); "
                   "keeping keys in memory only, nothing will be saved",
                   file_.string(), problem, aside.string(), error.message());
        return;
    }
    Log::Error("Key-value store {0} is not a readable SQLite store ({1}); moved it aside to {2} and started an empty store",
               file_.string(), problem, aside.string());
    if (std::string reopenProblem; TryOpen(reopenProblem) != OpenOutcome::Ready) LogMemoryOnly(file_, reopenProblem);
}

void KeyValueStore::CloseDatabase() {
    // Every statement is finalized by the time this runs, so the close cannot be refused.
    sqlite3_close(db_);
    db_ = nullptr;
}

bool KeyValueStore::WriteChanges(std::string& problem) {
    if (!Execute(db_, "BEGIN IMMEDIATE")) {
        problem = sqlite3_errmsg(db_);
        return false;
    }
    if (ApplyChanges(problem)) {
        if (Execute(db_, "COMMIT")) return true;
        problem = sqlite3_errmsg(db_);
    }
    // A refused COMMIT can leave the transaction open; end it so the next flush starts clean.
    if (sqlite3_get_autocommit(db_) == 0) Execute(db_, "ROLLBACK");
    return false;
}

bool KeyValueStore::ApplyChanges(std::string& problem) {
    const Statement upsert = Prepare(db_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)");
    const Statement erase = Prepare(db_, "DELETE FROM kv WHERE key = ?1");
    const auto writeKey = [&](const std::string& key) {
        const auto found = values_.find(key);
        sqlite3_stmt* statement = found == values_.end() ? erase.get() : upsert.get();
        bool bound = BindText(statement, 1, key) == SQLITE_OK;
        if (bound && found != values_.end()) {
            const auto* number = std::get_if<std::int32_t>(&found->second);
            bound = (number != nullptr ? sqlite3_bind_int64(statement, 2, *number)
                                       : BindText(statement, 2, std::get<std::string>(found->second))) == SQLITE_OK;
        }
        const bool written = bound && sqlite3_step(statement) == SQLITE_DONE;
        if (!written) problem = sqlite3_errmsg(db_);
        sqlite3_reset(statement);
        return written;
    };

    if (!upsert || !erase || (clearedAll_ && !Execute(db_, "DELETE FROM kv"))) {
        problem = sqlite3_errmsg(db_);
        return false;
    }
    for (const std::string& key : dirtyKeys_) {
        if (!writeKey(key)) return false;
    }
    return true;
}

}  // namespace engine
