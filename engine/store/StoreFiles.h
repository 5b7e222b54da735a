#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// A database's files: its own (no suffix), then the companions SQLite keeps beside it, named by
/// appending to its name. A companion belongs to the database under that name only: one left
/// beside another file would be read as that file's own.
inline constexpr std::array<std::string_view, 4> kStoreFileSuffixes = {"", "-wal", "-shm", "-journal"};

[[nodiscard]] std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix);

/// `<file>.corrupt`, or `.corrupt-2`, `.corrupt-3`, ... when a name or one of its companions is taken.
[[nodiscard]] std::filesystem::path UnusedAsidePath(const std::filesystem::path& file);

/// What to do when the store at `file` may not be written: "make A and B readable and writable",
/// naming each of its folder (or the nearest one that exists), the file and its companions that
/// exist and that this process cannot read and write; empty when it can use them all.
[[nodiscard]] std::string AccessAdvice(const std::filesystem::path& file);

/// Waits until `path` is on the disk: a file's bytes, or a folder's names (files made, renamed or
/// removed in it).
std::error_code SyncToDisk(const std::filesystem::path& path);

}  // namespace engine
