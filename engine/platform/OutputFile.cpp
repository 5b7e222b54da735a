/*
 * Writes bytes through stdio and turns the first failure into a lasting state: `FailWith` makes
 * text of an errno value, and `Fail` logs it and sets the flag. Once that flag is set the writing
 * methods return early, while `Close` still releases the handle.
 */
#include "engine/platform/OutputFile.h"

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

OutputFile::OutputFile(std::filesystem::path path, Mode mode) : path_(std::move(path)) {
    file_ = std::fopen(path_.c_str(), mode == Mode::Append ? "ab" : "wb");
    if (file_ == nullptr) FailWith(errno);
}

OutputFile::~OutputFile() { Close(); }

void OutputFile::Write(std::span<const std::byte> bytes) {
    if (failed_ || !IsOpen() || bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) FailWith(errno);
}

void OutputFile::WriteAt(long offset, std::span<const std::byte> bytes) {
    if (failed_ || !IsOpen()) return;
    if (std::fseek(file_, offset, SEEK_SET) != 0) {
        FailWith(errno);
        return;
    }
    Write(bytes);
}

void OutputFile::Fail(const std::string& reason) {
    if (failed_) return;
    failed_ = true;
    Log::Error("Cannot write {0}: {1}", path_.string(), reason);
}

void OutputFile::FailWith(int error) { Fail(std::generic_category().message(error)); }

bool OutputFile::Close() {
    if (file_ == nullptr) return Ok();
    // The member is cleared before anything can fail, so a second call, such as the destructor's
    // after an explicit `Close`, returns the recorded result and never closes the handle twice.
    std::FILE* file = file_;
    file_ = nullptr;
    if (!failed_ && std::fflush(file) != 0) FailWith(errno);
    // fclose also reports what the flush could not yet know (a network file system's write-back).
    if (std::fclose(file) != 0 && !failed_) FailWith(errno);
    return Ok();
}

}  // namespace engine
