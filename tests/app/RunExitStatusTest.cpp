#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/ChildProcess.h"
#include "tests/common/TemporaryFolder.h"

namespace {

/// How a run of the game binary ended: its exit status and the lines of its standard error.
struct GameRun {
    int exitStatus = -1;
    std::vector<std::string> errorLines;
};

/// Runs the built game headless with a fresh data folder, as a script would.
GameRun RunGame(const orchard::testing::TemporaryFolder& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--headless", "--data-dir", (folder.Path() / "data").string()});
    const std::filesystem::path errorLog = folder.Path() / "stderr.txt";
    const orchard::testing::ChildProcess child = orchard::testing::RunChildProcess(ORCHARD_GAME_BINARY, arguments, errorLog);
    GameRun run{child.exitStatus, {}};
    std::istringstream errors(orchard::testing::FileText(errorLog));
    for (std::string line; std::getline(errors, line);) run.errorLines.push_back(line);
    return run;
}

TEST(RunExitStatus, RefusedOptionsExitWithTheReasonAndTheUsage) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--seconds", "inf"}, {"--tap", "1,1@nan"}, {"--language", "Klingon"}, {"--ads", "sometimes"}}) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        const orchard::testing::TemporaryFolder folder;
        const GameRun run = RunGame(folder, arguments);
        EXPECT_EQ(run.exitStatus, 2);
        ASSERT_GE(run.errorLines.size(), 2u);
        EXPECT_TRUE(run.errorLines[0].starts_with("orchard: " + arguments[0] + " needs")) << run.errorLines[0];
        EXPECT_TRUE(run.errorLines[1].starts_with("usage: orchard")) << run.errorLines[1];
    }
}

struct UnwritableCase {
    std::string option;
    /// Inside the case's scratch folder unless absolute.
    std::filesystem::path file;
    std::vector<std::string> run;
    std::string reason;
};

// A file the run was asked for and could not write fails the run, with one line that names the
// file and says why. /dev/full fails every write as a full disk does; stdio holds back small
// writes, so where the failure shows depends on the size: at a write (a full-size screenshot, two
// seconds of sound), at the final flush (a tiny screenshot) or at the seek back to the WAV header
// (a frame of sound).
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
    };
    for (const UnwritableCase& unwritable : cases) {
        SCOPED_TRACE(unwritable.option + " " + unwritable.file.string() + " " + ::testing::PrintToString(unwritable.run));
        const orchard::testing::TemporaryFolder folder;
        const std::filesystem::path file = (folder.Path() / unwritable.file).lexically_normal();
        std::vector<std::string> arguments = unwritable.run;
        arguments.insert(arguments.end(), {unwritable.option, file.string()});
        const GameRun run = RunGame(folder, arguments);
        EXPECT_EQ(run.exitStatus, 1);
        std::vector<std::string> fileErrors;
        for (const std::string& line : run.errorLines) {
            if (line.find(file.string()) != std::string::npos) fileErrors.push_back(line);
        }
        ASSERT_EQ(fileErrors.size(), 1u) << ::testing::PrintToString(run.errorLines);
        EXPECT_EQ(fileErrors[0], "[error] Cannot write " + file.string() + ": " + unwritable.reason);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing")) << "a missing folder is not made";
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
