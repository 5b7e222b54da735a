#pragma once

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Closes a connection whose statements are all finalized (so the close cannot be refused).
struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

}  // namespace engine
