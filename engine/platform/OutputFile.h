#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

/// A file written by the game, checked at every step: the open, each write, and the flush and
/// close at the end, where a full disk usually shows (stdio holds back small writes). The first
/// failure gives one error line naming the file and the reason; every later step then does
/// nothing, so the caller asks once, at `Close`, whether the file is whole.
class OutputFile {
public:
    /// Whether writing starts afresh or after what the file holds (a log of records).
    enum class Mode { Replace, Append };

    /// Creates `path`, or empties it (or, to append, opens it at its end), for writing. Missing
    /// folders are not made: a mistyped path should fail, not grow a tree of folders.
    explicit OutputFile(std::filesystem::path path, Mode mode = Mode::Replace);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    /// Closes the file as `Close` does when the owner did not.
    ~OutputFile();

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    /// Not yet closed.
    [[nodiscard]] bool IsOpen() const { return file_ != nullptr; }
    /// Nothing has failed so far.
    [[nodiscard]] bool Ok() const { return !failed_; }
    /// Appends `bytes`; only while open.
    void Write(std::span<const std::byte> bytes);
    /// Writes `bytes` over the file from `offset` (a header whose sizes are known only at the end).
    void WriteAt(long offset, std::span<const std::byte> bytes);
    /// Gives up on the file for a reason of the caller's (one error line); it is closed as it is.
    void Fail(const std::string& reason);
    /// Writes out what stdio holds and closes the file; true when every byte reached it. Later
    /// calls return the same.
    bool Close();

private:
    /// Gives up for the system's error `error` (an errno value).
    void FailWith(int error);

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace engine
