#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/SqliteConnection.h"

namespace engine {

/// Whether more flushes follow: a failed flush keeps its changes for the next one, but the one the
/// engine makes when the application quits is the last.
enum class FlushMoment { During, Final };

/// The device's persistent key-value store: 32-bit integers and texts by key, kept in an SQLite
/// file (table `kv(key TEXT PRIMARY KEY, value)`). Reads and writes touch memory only; `Flush`
/// saves every change since the previous flush in one transaction, so a kill loses at most the
/// unflushed changes. Main thread only.
///
/// The file is checked in full when opened. A damaged one is made anew from every row that can
/// still be read (of a key found twice, the row written last) and set aside as found, with its
/// companions, to `<file>.corrupt` (`.corrupt-2`, ... when taken); a file that is no store at all
/// is set aside the same way and leaves an empty store. When the file cannot be opened for
/// writing, the store lives in memory only and every flush fails. Rows holding neither an integer
/// nor a text, or an integer outside 32 bits, read as missing and stay in the file until
/// overwritten or deleted. Every failure that a file this process may not read or write can
/// explain names those files.
class KeyValueStore {
public:
    /// Opens or creates the store at `file` (its folder is created when missing).
    explicit KeyValueStore(std::filesystem::path file);
    /// Closes the file without flushing: unflushed changes are dropped.
    ~KeyValueStore();

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// Whether `key` holds an integer or a text.
    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// The integer under `key`, or `defaultValue` when the key is missing or holds a text.
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    /// The text under `key`, or `defaultValue` when the key is missing or holds an integer.
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// Stores an integer under `key`, replacing whatever it held; saved by the next flush.
    void SetInt(std::string_view key, std::int32_t value);
    /// Stores a text under `key`, replacing whatever it held; saved by the next flush.
    void SetString(std::string_view key, std::string_view value);
    /// Removes `key`, also from the file at the next flush (even a row that read as missing).
    void DeleteKey(std::string_view key);
    /// Removes every key, also from the file at the next flush.
    void DeleteAll();
    /// Writes every change since the last flush in one transaction; false (and one error line,
    /// which says whether the changes wait for the next flush or are lost) when the disk refuses.
    /// A connection that was refused is opened again first, so a repair made meanwhile counts.
    bool Flush(FlushMoment moment = FlushMoment::During);
    /// How many flushes have written changes to the file so far; a copy of the file kept
    /// elsewhere (the browser's storage) is brought up to date when it moves.
    [[nodiscard]] std::uint64_t FlushCount() const { return flushCount_; }
    /// The path the store was opened with.
    [[nodiscard]] const std::filesystem::path& File() const;

private:
    using Value = std::variant<std::int32_t, std::string>;
    enum class OpenOutcome { Ready, Corrupt, Unusable };

    OpenOutcome TryOpen(std::string& problem);
    OpenOutcome Configure(std::string& problem);
    OpenOutcome DescribeFailure(std::string& problem) const;
    bool LoadRows();
    void ReportReadOnly();
    void RebuildFromReadableRows(const std::string& damage);
    bool Reconnect(std::string& problem);
    bool WriteChanges(std::string& problem);
    bool PrepareWrites();
    bool ApplyChanges();
    bool Refused(std::string& problem);

    std::filesystem::path file_;
    std::uint64_t flushCount_ = 0;
    // Empty while the store lives in memory only.
    SqliteConnection db_;
    // The statements of a flush, compiled once per connection: a flush follows every landed drop,
    // and compiling them each time cost most of its allocations. Declared after the connection
    // so they are finalized before it closes; emptied whenever the connection changes.
    struct WriteStatements {
        SqliteStatement begin;
        SqliteStatement commit;
        SqliteStatement rollback;
        SqliteStatement upsert;
        SqliteStatement erase;
        SqliteStatement clear;
    };
    WriteStatements writes_;
    // Set when the connection was refused writing: the next flush opens the file again, as SQLite
    // keeps a file it first opened read-only so for as long as the connection lives.
    bool reconnectBeforeWrite_ = false;
    std::map<std::string, Value, std::less<>> values_;
    // Keys set or deleted since the last flush; their current state in `values_` is what gets written.
    std::set<std::string, std::less<>> dirtyKeys_;
    // DeleteAll since the last flush: the file's rows are cleared before `dirtyKeys_` are written.
    bool clearedAll_ = false;
};

}  // namespace engine
