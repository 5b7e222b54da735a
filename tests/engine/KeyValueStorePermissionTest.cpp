#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreFiles.h"
#include "tests/engine/KeyValueStoreFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using namespace orchard::testing;

class KeyValueStorePermissionTest : public StoreFolderTest {};

constexpr std::string_view kAdvice = "make ";
constexpr std::string_view kAdviceEnd = " readable and writable";

/// The files an error line tells the player to make writable.
std::set<std::string> NamedFiles(const std::string& line) {
    std::set<std::string> files;
    const std::size_t start = line.find(kAdvice);
    const std::size_t end = line.find(kAdviceEnd);
    if (start == std::string::npos || end == std::string::npos) return files;
    std::string list = line.substr(start + kAdvice.size(), end - start - kAdvice.size());
    for (std::size_t cut = 0; cut != std::string::npos;) {
        const std::size_t comma = list.find(", ");
        const std::size_t last = list.find(" and ");
        cut = std::min(comma, last);
        files.insert(list.substr(0, cut));
        if (cut != std::string::npos) list.erase(0, cut + (cut == comma ? 2 : 5));
    }
    return files;
}

/// False when this process writes through file modes (root does), so chmod cannot shut it out.
bool ModesStopUs(const fs::path& readOnlyFile) { return access(readOnlyFile.c_str(), W_OK) != 0; }

// A run that was stopped leaves the log and its index beside the store; a copy restored from
// elsewhere or made by another user can leave any of them unwritable. Repaired one at a time, each
// failed flush names exactly the files still in the way, and the flush after the last repair saves.
TEST_F(KeyValueStorePermissionTest, UnwritableFilesAreNamedUntilTheLastIsRepaired) {
    const std::vector<std::vector<std::string_view>> cases = {
        {""}, {"-wal"}, {"-shm"}, {"", "-shm"}, {"-shm", "-wal", ""},
    };
    for (const std::vector<std::string_view>& readOnly : cases) {
        const fs::path file = folder_ / std::to_string(&readOnly - cases.data()) / "store.db";
        SCOPED_TRACE(file.string());
        {
            KeyValueStore store(file);
            store.SetInt("kept", 1);
            ASSERT_TRUE(store.Flush());
        }
        {
            RawDatabase raw(file);
            raw.Execute("INSERT INTO kv VALUES('logged', 3)");
            raw.KeepLogOnClose();
        }
        std::set<std::string> blocked;
        for (const std::string_view suffix : readOnly) {
            const fs::path path = WithSuffix(file, suffix);
            ASSERT_TRUE(fs::exists(path)) << path;
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            if (!ModesStopUs(path)) GTEST_SKIP() << "this process (root?) writes to read-only files, so chmod cannot shut it out";
            blocked.insert(path.string());
        }

        KeyValueStore store(file);
        EXPECT_EQ(store.GetInt("kept"), 1);
        EXPECT_EQ(store.GetInt("logged"), 3);
        store.SetInt("added", 2);
        for (const std::string_view suffix : readOnly) {
            logged_.clear();
            EXPECT_FALSE(store.Flush());
            ASSERT_EQ(LinesAt(LogLevel::Error).size(), 1u);
            EXPECT_EQ(NamedFiles(LinesAt(LogLevel::Error)[0]), blocked) << LinesAt(LogLevel::Error)[0];

            const fs::path repaired = WithSuffix(file, suffix);
            fs::permissions(repaired, fs::perms::owner_write, fs::perm_options::add);
            blocked.erase(repaired.string());
        }
        logged_.clear();
        EXPECT_TRUE(store.Flush());
        EXPECT_TRUE(logged_.empty()) << logged_.front().text;
        EXPECT_EQ(KeyValueStore(file).GetInt("added"), 2);
    }
}

TEST_F(KeyValueStorePermissionTest, UnwritableFolderIsNamedWhenTheStoreCannotBeMade) {
    const fs::path folder = folder_ / "saves";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (!ModesStopUs(folder)) GTEST_SKIP() << "this process (root?) writes to read-only folders, so chmod cannot shut it out";

    KeyValueStore store(StorePath());
    ASSERT_EQ(LinesAt(LogLevel::Error).size(), 1u);
    const std::string error = LinesAt(LogLevel::Error)[0];
    EXPECT_EQ(NamedFiles(error), std::set<std::string>{folder.string()}) << error;
    EXPECT_TRUE(Contains(error, "memory only")) << error;
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace engine
