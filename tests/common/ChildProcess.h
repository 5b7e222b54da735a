#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orchard::testing {

/// How a finished child process went.
struct ChildProcess {
    /// Its exit status; -1 when a signal ended it.
    int exitStatus = -1;
    /// Everything it wrote to its standard output.
    std::string output;
    /// Its own peak resident set (`ru_maxrss` from `wait4`), in KiB.
    long peakRssKib = 0;
};

/// Runs `program` with `arguments`, without a shell, and waits for it; its standard error goes to
/// `errorLog`. Throws `std::runtime_error` when it cannot start.
[[nodiscard]] ChildProcess RunChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                           const std::filesystem::path& errorLog);

/// The whole text of a file; empty when it cannot be read.
[[nodiscard]] std::string FileText(const std::filesystem::path& file);

}  // namespace orchard::testing
