/*
 * Checks that a data folder has one holder at a time, within a process and between processes, and
 * what an engine does when the lock is taken or cannot be made. Every test works in its own
 * temporary folder. The engine tests read the outcome from the captured log and from the store.
 */
#include "engine/platform/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

using engine::DataFolderLock;
using orchard::testing::LogCapture;
using orchard::testing::TemporaryFolder;

engine::EngineOptions OptionsFor(const fs::path& dataFolder) {
    engine::EngineOptions options;
    options.headless = true;
    options.dataFolder = dataFolder;
    return options;
}

/// Every file in `folder` with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    // The map sorts by file name, so two readings compare equal whatever order the directory
    // iterator returns.
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        contents[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return contents;
}

TEST(DataFolderLock, OneHolderAtATimeUntilItLetsGo) {
    const TemporaryFolder folder;
    const fs::path data = folder.Path() / "not made yet";
    auto first = std::make_unique<DataFolderLock>(data);
    EXPECT_TRUE(first->IsHeld());
    EXPECT_FALSE(first->IsHeldElsewhere());

    const DataFolderLock second(data);
    EXPECT_FALSE(second.IsHeld());
    EXPECT_TRUE(second.IsHeldElsewhere());

    // Destroying the first lock is what frees the folder. The second is still in scope but never
    // held anything, so it does not stand in the way.
    first.reset();
    const DataFolderLock third(data);
    EXPECT_TRUE(third.IsHeld());
}

TEST(DataFolderLock, AKilledHolderLeavesNoLockBehind) {
    const TemporaryFolder folder;
    int locked[2];
    ASSERT_EQ(pipe(locked), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const DataFolderLock lock(folder.Path());
        const char held = lock.IsHeld() ? 1 : 0;
        // The byte tells the parent that the child has tried the lock, and with what result; the
        // parent's read blocks until then.
        if (write(locked[1], &held, 1) != 1) _exit(1);
        // Keeps the child, and with it the lock object, alive until the signal comes. SIGKILL
        // cannot be caught, so the destructor never runs and the release has to come from the
        // operating system.
        pause();
    }
    ASSERT_GT(holder, 0);
    char held = 0;
    ASSERT_EQ(read(locked[0], &held, 1), 1);
    close(locked[0]);
    close(locked[1]);
    ASSERT_EQ(held, 1);
    EXPECT_TRUE(DataFolderLock(folder.Path()).IsHeldElsewhere());

    kill(holder, SIGKILL);
    int status = 0;
    // Once the child is reaped its descriptors are closed, so the next attempt does not race with
    // its exit.
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(DataFolderLock(folder.Path()).IsHeld());
}

TEST(DataFolderLock, AnEngineOnAFolderHeldElsewhereStartsNothingAndLeavesTheStoreAlone) {
    const TemporaryFolder folder;
    {
        // The inner scope destroys the store before the folder is read, so the snapshot holds its
        // settled files.
        engine::KeyValueStore store(folder.Path() / "store.db");
        store.SetInt("BestScore", 4096);
        ASSERT_TRUE(store.Flush());
    }
    // Taken before the snapshot, so that a lock file made here is in both readings and does not
    // look like a change.
    const DataFolderLock otherCopy(folder.Path());
    const std::map<std::string, std::string> before = Contents(folder.Path());
    const LogCapture log;
    {
        engine::Engine engine(OptionsFor(folder.Path()));
        EXPECT_FALSE(engine.Ok());
        // Quitting, and the destructor at the end of this scope, must leave the files alone too,
        // so the folder is compared only after both.
        engine.NotifyQuit();
    }
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("already running on the data folder " + folder.Path().string()), std::string::npos)
        << log.Errors()[0];
    EXPECT_TRUE(Contents(folder.Path()) == before) << "the second copy touched the data folder";
}

// The store then lives wherever it can; refusing to start would save nothing more.
TEST(DataFolderLock, AFolderWhereNoLockFileCanBeMadeStillRunsTheGame) {
    const TemporaryFolder folder;
    // A directory under the lock file's name stands where the file would go. The engine has to
    // tell this from a folder held elsewhere: it warns and runs on.
    fs::create_directory(folder.Path() / DataFolderLock::kFileName);
    const LogCapture log;
    engine::Engine engine(OptionsFor(folder.Path()));
    ASSERT_TRUE(engine.Ok());
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(folder.Path().string()), std::string::npos) << log.Warnings()[0];
    engine.GetStore().SetInt("BestScore", 4096);
    EXPECT_TRUE(engine.GetStore().Flush());
}

}  // namespace
