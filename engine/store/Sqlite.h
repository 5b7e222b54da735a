#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/SqliteConnection.h"

namespace engine {

/// The store's one table; a rebuilt store is made with the same statement as a new one.
inline constexpr const char* kCreateKeyValueTable = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)";

/// Opens `file` read-write (read-only when the system refuses writing), creating it when missing,
/// with the defences for a file anyone may have written: the store is a plain table, so a file
/// that brings views or triggers (whose queries could run without end or write behind the game's
/// back) has them refused. Statements wait a while for a lock another program holds. The
/// connection comes back even when the open failed, to say why; empty only when memory ran out.
[[nodiscard]] SqliteConnection OpenSqlite(const std::filesystem::path& file);
/// The statement, or an empty one when `sql` does not compile (the connection's error says why).
[[nodiscard]] SqliteStatement PrepareSqlite(sqlite3* db, std::string_view sql);
bool ExecuteSqlite(sqlite3* db, const char* sql);
/// The statement only reads `text` during the step that follows, while the caller still owns it.
int BindText(sqlite3_stmt* statement, int index, const std::string& text);
[[nodiscard]] std::string ColumnText(sqlite3_stmt* statement, int column);

}  // namespace engine
