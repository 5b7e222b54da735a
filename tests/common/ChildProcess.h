#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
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

/// A child process left running while the test talks to it (a server, a game in a window),
/// started without a shell. `program` without a slash is looked for on the PATH. Its standard
/// output goes to `outputFile`, its standard error to `errorLog`, and it has this process's
/// environment with `environment` ("NAME=value") put over it. One still running when this goes
/// is told to end (SIGTERM), killed when it does not, and reaped, so a failed test leaves
/// nothing behind.
class RunningChild {
public:
    /// Throws `std::runtime_error` when it cannot start.
    RunningChild(const std::filesystem::path& program, const std::vector<std::string>& arguments, const std::filesystem::path& outputFile,
                 const std::filesystem::path& errorLog, const std::vector<std::string>& environment = {});
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;
    ~RunningChild();

    [[nodiscard]] bool Running();
    /// Sends `signal` while it runs.
    void Signal(int signal);
    /// Its exit status once it has ended (-1 when a signal ended it), waiting up to `timeout`;
    /// nothing when it still runs then.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

private:
    /// Reaps it if it has ended, without waiting.
    void Poll();

    pid_t pid_ = 0;
    std::optional<int> exitStatus_;
};

/// The whole text of a file; empty when it cannot be read.
[[nodiscard]] std::string FileText(const std::filesystem::path& file);

}  // namespace orchard::testing
