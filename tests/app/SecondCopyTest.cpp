#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Generous: the first copy only has to start, but sanitized builds start slowly.
constexpr auto kStartDeadline = std::chrono::seconds(60);
// Game time the first copy would run on its own; it is told to quit long before.
constexpr const char* kFirstCopySeconds = "3600";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The game binary run headless on a data folder, its output and errors in files beside it. A
/// copy still running when the test ends is killed.
class GameCopy {
public:
    GameCopy(const fs::path& dataFolder, const std::string& name, const char* seconds) : errors_(dataFolder.parent_path() / (name + ".err")) {
        std::vector<std::string> words = {ORCHARD_GAME_BINARY, "--headless", "--data-dir", dataFolder.string(), "--seconds", seconds};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const std::string output = (dataFolder.parent_path() / (name + ".out")).string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    GameCopy(const GameCopy&) = delete;
    GameCopy& operator=(const GameCopy&) = delete;
    ~GameCopy() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        Wait();
    }

    [[nodiscard]] bool Started() const { return pid_ > 0; }
    [[nodiscard]] bool HasEnded() {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        pid_ = -1;
        status_ = status;
        return true;
    }
    void Signal(int signal) const { kill(pid_, signal); }
    /// Waits for the end and gives the wait status.
    int Wait() {
        if (pid_ > 0) {
            while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
        return status_;
    }
    [[nodiscard]] std::string Errors() const { return ReadText(errors_); }

private:
    fs::path errors_;
    pid_t pid_ = -1;
    int status_ = 0;
};

TEST(SecondCopy, ExitsAtOnceWhileTheFirstRunsAndTheFirstKeepsItsStore) {
    const orchard::testing::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path store = data / "store.db";
    {
        engine::KeyValueStore seeded(store);
        seeded.SetString("Sentinel", "saved before either copy ran");
        ASSERT_TRUE(seeded.Flush());
    }

    GameCopy first(data, "first", kFirstCopySeconds);
    ASSERT_TRUE(first.Started());
    // The store's log exists only while a copy has the store open, which it opens once it holds
    // the data folder.
    const auto deadline = std::chrono::steady_clock::now() + kStartDeadline;
    while (!fs::exists(fs::path(store) += "-wal")) {
        ASSERT_FALSE(first.HasEnded()) << "the first copy ended before it opened its store:\n" << first.Errors();
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the first copy never opened its store";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    GameCopy second(data, "second", "1");
    ASSERT_TRUE(second.Started());
    const int secondStatus = second.Wait();
    EXPECT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) != 0) << "status " << secondStatus;
    EXPECT_NE(second.Errors().find("already running on the data folder " + data.string()), std::string::npos) << second.Errors();
    EXPECT_FALSE(first.HasEnded()) << first.Errors();

    first.Signal(SIGTERM);
    const int firstStatus = first.Wait();
    EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << "status " << firstStatus << "\n" << first.Errors();

    const orchard::testing::LogCapture log;
    const engine::KeyValueStore reopened(store);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(reopened.GetString("Sentinel"), "saved before either copy ran");
}

}  // namespace
