#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/app/GameRun.h"
#include "tests/common/ChildProcess.h"
#include "tests/common/TemporaryFolder.h"

namespace {

using orchard::testing::GameRun;
using orchard::testing::RunGame;

/// A folder nothing may be created in: its mode takes writing away, and where the mode binds no
/// one (the superuser), the file system's immutable flag does. Both are taken back at the end, so
/// the scratch folder around it can be removed.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path path) : path_(std::move(path)) {
        std::filesystem::create_directories(path_);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        refusal_ = Refusal();
        if (refusal_.empty() && SetImmutable(true)) refusal_ = Refusal();
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        SetImmutable(false);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    /// How the system refuses a new file here; empty when it did not (a file system without the
    /// flag, under the superuser).
    [[nodiscard]] const std::string& Reason() const { return refusal_; }

private:
    /// The system's words for why a file cannot be created here; empty when it can.
    [[nodiscard]] std::string Refusal() const {
        const std::filesystem::path probe = path_ / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return std::generic_category().message(errno);
        ::close(fd);
        std::filesystem::remove(probe);
        return {};
    }

    bool SetImmutable(bool immutable) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (set && ((flags & FS_IMMUTABLE_FL) != 0) != immutable) {
            flags ^= FS_IMMUTABLE_FL;
            set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return set;
    }

    std::filesystem::path path_;
    std::string refusal_;
};

/// Long enough for the built-in player of this seed to lose a game and see the game-over popup.
const std::vector<std::string> kPlayToAGameOver{"--autoplay", "--seed", "1", "--seconds", "170"};

// Every number the runner takes is refused when it is not finite or out of its range, before
// anything starts.
TEST(RunExitStatus, RefusedOptionsExitWithTheReasonAndTheUsage) {
    const std::vector<std::vector<std::string>> refused{
        {"--seconds", "nan"},   {"--seconds", "inf"},           {"--seconds", "-inf"},         {"--seconds", "1e400"},
        {"--tap", "1,1@nan"},   {"--tap", "inf,1@1"},           {"--size", "540xinf"},         {"--size", "nanx960"},
        {"--seed", "inf"},      {"--seed", "-1"},               {"--safe-area", "0,-inf,0,0"}, {"--safe-area", "0,0,nan,0"},
        {"--language", "Klingon"}, {"--ads", "sometimes"},
    };
    for (const std::vector<std::string>& arguments : refused) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        const orchard::testing::TemporaryFolder folder;
        const GameRun run = RunGame(folder, arguments);
        EXPECT_EQ(run.exitStatus, 2);
        ASSERT_GE(run.errorLines.size(), 2u);
        EXPECT_TRUE(run.errorLines[0].starts_with("orchard: " + arguments[0] + " needs")) << run.errorLines[0];
        EXPECT_TRUE(run.errorLines[1].starts_with("usage: orchard")) << run.errorLines[1];
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data")) << "a refused run touches nothing";
    }
}

struct UnwritableCase {
    std::string option;
    /// The option's file or folder, inside the case's scratch folder unless absolute.
    std::filesystem::path file;
    std::vector<std::string> run;
    std::string reason;
    /// The file the error line names, when it is not the option's own (a picture in its folder).
    std::filesystem::path named = {};
    /// A folder made before the run, in the way of a file the run writes.
    std::filesystem::path inTheWay = {};
};

/// Runs the case with its file inside `folder` and checks the run failed with exactly one line
/// about that file, saying `reason`.
void ExpectOneLineAndAFailedRun(const orchard::testing::TemporaryFolder& folder, const UnwritableCase& unwritable, const std::string& reason) {
    SCOPED_TRACE(unwritable.option + " " + unwritable.file.string() + " " + ::testing::PrintToString(unwritable.run));
    const auto inside = [&](const std::filesystem::path& path) { return (folder.Path() / path).lexically_normal(); };
    if (!unwritable.inTheWay.empty()) std::filesystem::create_directories(inside(unwritable.inTheWay));
    const std::filesystem::path file = inside(unwritable.file);
    const std::filesystem::path named = unwritable.named.empty() ? file : inside(unwritable.named);
    std::vector<std::string> arguments = unwritable.run;
    arguments.insert(arguments.end(), {unwritable.option, file.string()});
    const GameRun run = RunGame(folder, arguments);
    EXPECT_EQ(run.exitStatus, 1);
    const std::vector<std::string> fileErrors = run.LinesWith(named.string());
    ASSERT_EQ(fileErrors.size(), 1u) << ::testing::PrintToString(run.errorLines);
    EXPECT_EQ(fileErrors[0], "[error] Cannot write " + named.string() + ": " + reason);
}

// A file the run was asked for and could not write fails the run, with one line that names the
// file and says why. /dev/full fails every write as a full disk does; stdio holds back small
// writes, so where the failure shows depends on the size: at a write (a full-size screenshot, two
// seconds of sound), at the final flush (a tiny screenshot) or at the seek back to the WAV header
// (a frame of sound). The game-over pictures' folder is made, and fails the run before it starts
// when it cannot be; a picture fails when the game is over.
TEST(RunExitStatus, FilesThatCannotBeWrittenFailTheRunWithOneLine) {
    const std::vector<std::string> frame{"--seconds", "0"};
    const std::vector<UnwritableCase> cases{
        {"--screenshot", ".", frame, "Is a directory"},
        {"--screenshot", "missing/shot.png", frame, "No such file or directory"},
        {"--screenshot", "/dev/full", frame, "No space left on device"},
        {"--screenshot", "/dev/full", {"--seconds", "0", "--size", "8x8"}, "No space left on device"},
        {"--audio-out", ".", frame, "Is a directory"},
        {"--audio-out", "missing/run.wav", frame, "No such file or directory"},
        {"--audio-out", "/dev/full", frame, "No space left on device"},
        {"--audio-out", "/dev/full", {"--seconds", "2"}, "No space left on device"},
        {"--gameover-shots", "/dev/full", frame, "Not a directory"},
        {"--gameover-shots", "/dev/full/shots", frame, "Not a directory"},
        {"--gameover-shots", "shots", kPlayToAGameOver, "Is a directory", "shots/gameover_01.png", "shots/gameover_01.png"},
    };
    for (const UnwritableCase& unwritable : cases) {
        const orchard::testing::TemporaryFolder folder;
        ExpectOneLineAndAFailedRun(folder, unwritable, unwritable.reason);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing")) << "a missing folder is not made";
    }
}

// A folder the run may not write into fails each output the same way, with the system's reason:
// the sound as it opens, the pictures' folder before the run, a picture at the game over and the
// screenshot at the end.
TEST(RunExitStatus, FilesIntoAReadOnlyFolderFailTheRunWithOneLine) {
    const std::vector<UnwritableCase> cases{
        {"--screenshot", "locked/shot.png", {"--seconds", "0"}, {}},
        {"--audio-out", "locked/run.wav", {"--seconds", "0"}, {}},
        {"--gameover-shots", "locked/shots", {"--seconds", "0"}, {}},
        {"--gameover-shots", "locked", kPlayToAGameOver, {}, "locked/gameover_01.png"},
    };
    for (const UnwritableCase& unwritable : cases) {
        const orchard::testing::TemporaryFolder folder;
        const ReadOnlyFolder locked(folder.Path() / "locked");
        if (locked.Reason().empty()) GTEST_SKIP() << "this file system lets the superuser write into any folder";
        ExpectOneLineAndAFailedRun(folder, unwritable, locked.Reason());
    }
}

// The summary line is what a script reads; a run whose summary went nowhere has failed. The
// same holds for the usage asked for with --help.
TEST(RunExitStatus, AnUnwritableStandardOutputFailsTheRun) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--headless", "--seconds", "0"}, {"--help"}}) {
        SCOPED_TRACE(arguments[0]);
        const orchard::testing::TemporaryFolder folder;
        const std::filesystem::path errorLog = folder.Path() / "stderr.txt";
        std::vector<std::string> withData = arguments;
        withData.insert(withData.end(), {"--data-dir", (folder.Path() / "data").string()});
        orchard::testing::RunningChild child(ORCHARD_GAME_BINARY, withData, "/dev/full", errorLog);
        EXPECT_EQ(child.WaitForExit(std::chrono::minutes(2)), 1);
        EXPECT_NE(orchard::testing::FileText(errorLog).find("[error] Cannot write the standard output: No space left on device"), std::string::npos)
            << orchard::testing::FileText(errorLog);
    }
}

TEST(RunExitStatus, FilesWrittenWholeLeaveTheRunSuccessful) {
    const orchard::testing::TemporaryFolder folder;
    const std::filesystem::path screenshot = folder.Path() / "shot.png";
    const std::filesystem::path sound = folder.Path() / "run.wav";
    const GameRun run = RunGame(folder, {"--seconds", "1", "--screenshot", screenshot.string(), "--audio-out", sound.string()});
    EXPECT_EQ(run.exitStatus, 0) << ::testing::PrintToString(run.errorLines);
    EXPECT_GT(std::filesystem::file_size(screenshot), 0u);
    EXPECT_EQ(std::filesystem::file_size(sound), 44u + 44100u * 4u) << "one second of 16-bit stereo after the header";
}

// `--ads` reaches the ad network the run's game talks to: with fill the banner shows and pays
// within a few seconds of play, without fill nothing does.
TEST(RunExitStatus, TheAdsOptionSteersTheStandInAdNetwork) {
    for (const char* fill : {"fill", "nofill"}) {
        SCOPED_TRACE(fill);
        const orchard::testing::TemporaryFolder folder;
        const GameRun run = RunGame(folder, {"--scene", "InGame", "--seconds", "3", "--ads", fill});
        EXPECT_EQ(run.exitStatus, 0) << ::testing::PrintToString(run.errorLines);
        const std::filesystem::path revenue = folder.Path() / "data" / "attribution.jsonl";
        EXPECT_EQ(std::filesystem::exists(revenue), std::string_view(fill) == "fill");
    }
}

}  // namespace
