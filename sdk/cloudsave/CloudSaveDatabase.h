#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/store/SqliteConnection.h"

namespace sdk {

/// Where the cloud save service keeps its players' data: an SQLite file of its own in the
/// service folder, opened for each call, so installs that share the folder see each other's
/// writes at once and SQLite's locks keep them apart. Table `entries(player, key, value)` holds
/// each player's texts by key; `identities(identity, player)` the player a game-service identity
/// signs in as. Every text reaches SQL as a bound parameter. A file that cannot be opened, read
/// or written (damaged, no database, not of this shape, refused) fails the call with one error
/// line naming the file and SQLite's reason, and is left as it is.
class CloudSaveDatabase {
public:
    static constexpr const char* kFileName = "cloudsave.db";

    /// The folder is made by the first call when missing.
    explicit CloudSaveDatabase(std::filesystem::path folder);

    /// The player's texts under those of `keys` it has.
    [[nodiscard]] std::optional<std::map<std::string, std::string>> Load(const std::string& player, const std::set<std::string>& keys) const;
    /// Stores every entry for the player in one transaction: all of them or none.
    bool Save(const std::string& player, const std::map<std::string, std::string>& entries) const;
    /// Removes everything the player has.
    bool DeleteAll(const std::string& player) const;
    /// The player `identity` signs in as: empty when it has none yet.
    [[nodiscard]] std::optional<std::string> PlayerOf(const std::string& identity) const;
    /// From now on `identity` signs in as `player`.
    bool Link(const std::string& identity, const std::string& player) const;

    [[nodiscard]] std::filesystem::path File() const { return folder_ / kFileName; }

private:
    /// The connection with the tables in place, or an empty one after one error line.
    [[nodiscard]] engine::SqliteConnection Open() const;
    /// Writes one error line about the connection's last failure; returns false.
    bool Fail(sqlite3* db, std::string_view doing) const;

    std::filesystem::path folder_;
};

}  // namespace sdk
