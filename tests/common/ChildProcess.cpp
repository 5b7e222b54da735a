/*
 * Starts programs for tests without a shell and collects how they ended. Both ways in set up the
 * child's streams with SpawnActions, build its environment with EnvironmentWith and start it
 * through Spawn. RunChildProcess then reads the output pipe to its end and waits, while
 * RunningChild keeps the pid and learns of the end by polling. Once exitStatus_ is set the pid has
 * been reaped, and it is neither signalled nor waited for again.
 */
#include "tests/common/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace orchard::testing {

namespace {

// Reads until the writers have closed their ends; a read broken off by a signal is tried again,
// and another error ends the text with what has come so far.
std::string ReadAll(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

/// The child's ends of its standard streams: output into a pipe or a file, errors into the log file.
class SpawnActions {
public:
    explicit SpawnActions(const std::filesystem::path& errorLog) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }

    void OutputTo(int outputPipe) { posix_spawn_file_actions_adddup2(&actions_, outputPipe, STDOUT_FILENO); }
    void OutputTo(const std::filesystem::path& outputFile) {
        posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    [[nodiscard]] const posix_spawn_file_actions_t* Get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

/// This process's environment with `overrides` ("NAME=value") put over it.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const bool overridden = std::ranges::any_of(overrides, [&](const std::string& given) {
            // The name is compared with its '=' included, so "PATH=/bin" replaces "PATH=..." but
            // leaves "PATHS=..." alone. Each override needs an '=': without one, npos + 1 wraps to
            // 0 and the empty prefix matches every entry.
            const std::size_t equals = given.find('=');
            return text.starts_with(given.substr(0, equals + 1));
        });
        if (!overridden) entries.emplace_back(text);
    }
    entries.insert(entries.end(), overrides.begin(), overrides.end());
    return entries;
}

/// Pointers to the words, ended by a null pointer, as exec takes them; valid while the words are.
std::vector<char*> NullTerminated(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Starts `program` with `arguments` and `environment`; throws when it cannot.
pid_t Spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments, const SpawnActions& actions,
            std::vector<std::string> environment) {
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // argv and envp point into words and environment, which therefore have to stay unchanged until
    // the spawn call returns.
    const std::vector<char*> argv = NullTerminated(words);
    const std::vector<char*> envp = NullTerminated(environment);
    pid_t child = 0;
    // The error comes back as the return value, not in errno, hence strerror(spawned) below.
    const int spawned = posix_spawnp(&child, argv[0], actions.Get(), nullptr, argv.data(), envp.data());
    if (spawned != 0) throw std::runtime_error("cannot start " + program.string() + ": " + std::strerror(spawned));
    return child;
}

int ExitStatusOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

ChildProcess RunChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             const std::filesystem::path& errorLog) {
    std::array<int, 2> pipeEnds{};
    // Close-on-exec keeps both pipe ends out of the started program; the copy dup2 makes as its
    // standard output does not carry the flag and stays open.
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    SpawnActions actions(errorLog);
    actions.OutputTo(pipeEnds[1]);
    pid_t child = 0;
    try {
        child = Spawn(program, arguments, actions, EnvironmentWith({}));
    } catch (...) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw;
    }
    // While this process holds a write end the pipe never reports its end, and ReadAll would wait
    // forever.
    close(pipeEnds[1]);
    ChildProcess run;
    // Read before waiting: a child that fills the pipe blocks until someone reads, so waiting
    // first could leave both sides stuck.
    run.output = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so earlier children do not raise the peak.
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.exitStatus = ExitStatusOf(status);
    run.peakRssKib = usage.ru_maxrss;
    return run;
}

RunningChild::RunningChild(const std::filesystem::path& program, const std::vector<std::string>& arguments, const std::filesystem::path& outputFile,
                           const std::filesystem::path& errorLog, const std::vector<std::string>& environment) {
    SpawnActions actions(errorLog);
    actions.OutputTo(outputFile);
    pid_ = Spawn(program, arguments, actions, EnvironmentWith(environment));
}

RunningChild::~RunningChild() {
    // Asked to end first, so a server takes its socket and lock files away; made to when it
    // does not.
    constexpr auto kEndPatience = std::chrono::seconds(10);
    Signal(SIGTERM);
    // Tests whether there is a status, not its value, so an exit status of 0 also counts as ended.
    if (WaitForExit(kEndPatience)) return;
    // Not reaped yet, so the pid still belongs to this child; SIGKILL cannot be caught, so the
    // wait below may be unbounded.
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void RunningChild::Poll() {
    // After reaping, the system may give the pid to another process, so it is not asked about
    // again.
    if (exitStatus_) return;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) exitStatus_ = ExitStatusOf(status);
}

bool RunningChild::Running() {
    Poll();
    return !exitStatus_;
}

void RunningChild::Signal(int signal) {
    // Running() polls first, so a child already reaped gets no signal.
    if (Running()) kill(pid_, signal);
}

std::optional<int> RunningChild::WaitForExit(std::chrono::milliseconds timeout) {
    constexpr auto kPollInterval = std::chrono::milliseconds(20);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kPollInterval);
    // Looks once more, for a child that ended after the loop's last check. A timeout of 0
    // therefore just asks without sleeping.
    Poll();
    return exitStatus_;
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orchard::testing
