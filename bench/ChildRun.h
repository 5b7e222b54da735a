#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orchard::bench {

/// How a finished child process went.
struct ChildRun {
    /// From just before the process was started until it was reaped.
    double wallSeconds = 0.0;
    /// The child's own peak resident set (`ru_maxrss` from `wait4`), in MiB.
    double peakRssMib = 0.0;
    /// Everything it wrote to its standard output.
    std::string output;
};

/// Runs `program` with `arguments` and waits for it; its standard error goes to `errorLog`.
/// Throws `Failure` when it cannot start, or ends by a signal or with a non-zero exit status (the
/// failure then quotes the end of `errorLog`).
[[nodiscard]] ChildRun RunChild(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                const std::filesystem::path& errorLog);

}  // namespace orchard::bench
