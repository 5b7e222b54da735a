#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/SqliteConnection.h"

namespace engine {

/// Where a rebuild put the damaged file, and how many rows it kept.
struct StoreRebuild {
    std::filesystem::path aside;
    int keptRows = 0;
};

/// Makes the store at `file` anew from every row of its table that `damaged` (an open connection
/// to `file`, closed here) can still read, and sets the damaged file aside with its companions,
/// as found. Nullopt (and `problem` says why) when the new file could not be made or put
/// in place; the damaged file then stays where it is.
///
/// A kill at any moment leaves under the store's name either the damaged file with its own log,
/// to be rebuilt at the next open, or the whole rebuilt store, never an empty or half one.
[[nodiscard]] std::optional<StoreRebuild> RebuildDamagedStore(const std::filesystem::path& file, SqliteConnection damaged,
                                                              std::string& problem);

/// Puts a complete rebuilt store in place when a kill stopped a rebuild just before, and says
/// whether it did. Runs before the store is opened.
bool FinishInterruptedRebuild(const std::filesystem::path& file);

}  // namespace engine
