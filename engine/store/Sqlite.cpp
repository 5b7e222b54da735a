/*
 * Wraps the SQLite calls the store needs, so that connections and statements are closed or
 * finalized by their owning pointers. A connection is opened and restricted first; statements are
 * then prepared on it, bound and read back here, while the caller steps them. Failures come back
 * as an empty handle, a result code or false, and the reason stays on the connection.
 */
#include "engine/store/Sqlite.h"

namespace engine {

namespace {

// How long a statement waits for a tool (such as the sqlite3 shell) that holds the lock before
// giving up; a flush refused so keeps its changes pending.
constexpr int kBusyTimeoutMilliseconds = 1000;

}  // namespace

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqliteStatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteConnection OpenSqlite(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.string().c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is checked, since SQLite usually hands out a handle even for a
    // failed open and that one must be closed too.
    SqliteConnection db(opened);
    if (result != SQLITE_OK) return db;
    for (const int option : {SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_TRUSTED_SCHEMA}) {
        sqlite3_db_config(db.get(), option, 0, nullptr);
    }
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMilliseconds);
    return db;
}

SqliteStatement PrepareSqlite(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return SqliteStatement(statement);
}

bool ExecuteSqlite(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    // The length is asked for after the text, because fetching the text may convert the value and
    // change its byte count.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace engine
