#pragma once

#include <memory>

struct sqlite3;

namespace engine {

/// Closes a connection whose statements are all finalized (so the close cannot be refused).
struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

}  // namespace engine
