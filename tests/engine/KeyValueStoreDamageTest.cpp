#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Format.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreFiles.h"
#include "tests/engine/KeyValueStoreFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using namespace orchard::testing;

class KeyValueStoreDamageTest : public StoreFolderTest {};

constexpr int kFixtureKeys = 10;
// The key whose index entry the fixture damages, and the value a write through the broken index gave it.
constexpr const char* kDamagedKey = "key3";
constexpr int kLastWrite = 33;

std::string FixtureKey(int i) { return Format("key{0}", i); }

/// The stored value of each fixture key: its number, but the damaged key's is its last write.
int FixtureValue(int i) { return FixtureKey(i) == kDamagedKey ? kLastWrite : i; }

void FlipBit(const fs::path& file, std::streamoff offset) {
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    bytes.seekg(offset);
    const char flipped = static_cast<char>(bytes.get() ^ 0x40);
    bytes.seekp(offset);
    bytes.put(flipped);
}

void WriteRawDatabase(const fs::path& file, const char* sql) { RawDatabase(file).Execute(sql); }

std::streamoff PageSize(const fs::path& file) { return std::stoi(RawDatabase(file).Column("PRAGMA page_size").at(0)); }

/// The number of the page where `bytes` first occur in `file`.
int PageHolding(const fs::path& file, const std::string& bytes) {
    const std::size_t offset = ReadBytes(file).find(bytes);
    EXPECT_NE(offset, std::string::npos);
    return static_cast<int>(static_cast<std::streamoff>(offset) / PageSize(file)) + 1;
}

void OverwritePage(const fs::path& file, int page) {
    const std::streamoff size = PageSize(file);
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp((page - 1) * size);
    const std::string ones(static_cast<std::size_t>(size), '\xff');
    out.write(ones.data(), static_cast<std::streamsize>(ones.size()));
}

/// A store of key0..key9 whose key index has one bit flipped in the entry of key3, which a quick
/// check passes and a full one does not; then key3 written again, as a flush through the broken
/// index writes it, into a second row that stays in the log beside the file.
void WriteStoreWithDamagedKeyIndex(const fs::path& file) {
    {
        KeyValueStore store(file);
        for (int i = 0; i < kFixtureKeys; ++i) store.SetInt(FixtureKey(i), i);
        ASSERT_TRUE(store.Flush());
    }
    const std::streamoff pageSize = PageSize(file);
    const std::streamoff pageStart =
        (std::stoi(RawDatabase(file).Column("SELECT rootpage FROM sqlite_master WHERE type = 'index'").at(0)) - 1) * pageSize;
    const std::string page = ReadBytes(file).substr(static_cast<std::size_t>(pageStart), static_cast<std::size_t>(pageSize));
    const std::size_t entry = page.find(kDamagedKey);
    ASSERT_NE(entry, std::string::npos);
    FlipBit(file, pageStart + static_cast<std::streamoff>(entry + 3));

    RawDatabase raw(file);
    ASSERT_EQ(raw.Column("PRAGMA quick_check").at(0), "ok");
    ASSERT_NE(raw.Integrity(), "ok");
    raw.Execute(Format("INSERT OR REPLACE INTO kv(key, value) VALUES('{0}', {1})", kDamagedKey, kLastWrite).c_str());
    ASSERT_EQ(raw.Column(Format("SELECT count(*) FROM kv NOT INDEXED WHERE key = '{0}'", kDamagedKey).c_str()).at(0), "2")
        << "the write through the broken index should have added a row";
    raw.KeepLogOnClose();
}

void ExpectFixtureValues(const KeyValueStore& store) {
    for (int i = 0; i < kFixtureKeys; ++i) EXPECT_EQ(store.GetInt(FixtureKey(i), -1), FixtureValue(i)) << FixtureKey(i);
}

TEST_F(KeyValueStoreDamageTest, DamageOnlyAFullCheckFindsIsRebuiltKeepingEachKeysLastWrite) {
    const fs::path file = StorePath();
    ASSERT_NO_FATAL_FAILURE(WriteStoreWithDamagedKeyIndex(file));
    const std::string damaged = ReadBytes(file);
    const std::string damagedLog = ReadBytes(WithSuffix(file, "-wal"));
    ASSERT_FALSE(damagedLog.empty());
    const fs::path aside = WithSuffix(file, ".corrupt");
    {
        KeyValueStore store(file);
        ASSERT_EQ(LinesAt(LogLevel::Error).size(), 1u);
        const std::string error = LinesAt(LogLevel::Error)[0];
        EXPECT_TRUE(Contains(error, file.string() + " ")) << error;
        EXPECT_TRUE(Contains(error, aside.string())) << error;
        EXPECT_TRUE(Contains(error, Format("{0} rows", kFixtureKeys))) << error;
        ExpectFixtureValues(store);
        store.SetInt(kDamagedKey, kLastWrite + 1);
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_TRUE(ReadBytes(aside) == damaged) << "the damaged file was changed before it was set aside";
    EXPECT_TRUE(ReadBytes(WithSuffix(aside, "-wal")) == damagedLog) << "the damaged log was changed before it was set aside";
    EXPECT_EQ(RawDatabase(file).Integrity(), "ok");

    logged_.clear();
    const KeyValueStore reopened(file);
    EXPECT_TRUE(logged_.empty());
    EXPECT_EQ(reopened.GetInt(kDamagedKey), kLastWrite + 1);
}

std::string GarbageBytes() {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 37 + 11) % 256);
    return bytes;
}

constexpr int kFilledKeys = 300;
// Where the header says which file format a writer must know.
constexpr std::streamoff kWriteVersionOffset = 18;
const std::string kFilledValue(200, 'v');

void FillStore(const fs::path& file) {
    KeyValueStore store(file);
    for (int i = 0; i < kFilledKeys; ++i) store.SetString(FixtureKey(i), kFilledValue);
    ASSERT_TRUE(store.Flush());
}

TEST_F(KeyValueStoreDamageTest, FileThatIsNoSoundStoreIsSetAsideAndWhatStillReadsIsKept) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        // How many keys the rebuilt store keeps, and which it keeps whatever the damage cut.
        int minKept;
        int maxKept;
        std::vector<std::string> alwaysKept;
    };
    const Case cases[] = {
        {"garbage", [](const fs::path& file) { WriteBytes(file, GarbageBytes()); }, 0, 0, {}},
        {"truncated",
         [](const fs::path& file) {
             FillStore(file);
             fs::resize_file(file, fs::file_size(file) / 2);
         },
         0, kFilledKeys, {}},
        // Every row still reads, but the key index that each flush goes through is broken.
        {"overwritten key index",
         [](const fs::path& file) {
             FillStore(file);
             RawDatabase raw(file);
             OverwritePage(file, std::stoi(raw.Column("SELECT rootpage FROM sqlite_master WHERE type = 'index'").at(0)));
         },
         kFilledKeys, kFilledKeys, {}},
        // The rows on both sides of the damage still read: the first row written and the last
        // (the keys were flushed in their sorted order).
        {"overwritten table page",
         [](const fs::path& file) {
             FillStore(file);
             OverwritePage(file, PageHolding(file, FixtureKey(150) + kFilledValue.substr(0, 10)));
         },
         1, kFilledKeys - 1, {"key0", "key99"}},
        // Every row reads, but SQLite would never write to it.
        {"header of a newer format",
         [](const fs::path& file) {
             FillStore(file);
             std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
             out.seekp(kWriteVersionOffset);
             out.put(3);
         },
         kFilledKeys, kFilledKeys, {}},
        // Reading it would never end.
        {"endless view",
         [](const fs::path& file) {
             WriteRawDatabase(file, "CREATE VIEW kv AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                    "SELECT 'key' || i AS key, i AS value FROM n");
         },
         0, 0, {}},
        {"other columns", [](const fs::path& file) { WriteRawDatabase(file, "CREATE TABLE kv(name TEXT, number)"); }, 0, 0, {}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const fs::path file = folder_ / testCase.name / "store.db";
        const fs::path aside = WithSuffix(file, ".corrupt");
        fs::create_directories(file.parent_path());
        testCase.damage(file);
        const std::string damaged = ReadBytes(file);
        logged_.clear();
        {
            KeyValueStore store(file);
            const std::vector<std::string> errors = LinesAt(LogLevel::Error);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_TRUE(Contains(errors[0], file.string() + " ")) << errors[0];
            EXPECT_TRUE(Contains(errors[0], aside.string())) << errors[0];
            int kept = 0;
            for (int i = 0; i < kFilledKeys; ++i) {
                if (!store.HasKey(FixtureKey(i))) continue;
                ++kept;
                EXPECT_EQ(store.GetString(FixtureKey(i)), kFilledValue) << FixtureKey(i);
            }
            EXPECT_GE(kept, testCase.minKept);
            EXPECT_LE(kept, testCase.maxKept);
            for (const std::string& key : testCase.alwaysKept) EXPECT_TRUE(store.HasKey(key)) << key;
            EXPECT_TRUE(Contains(errors[0], Format(" {0} rows", kept))) << errors[0];
            store.SetInt("fresh", 1);
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_TRUE(ReadBytes(aside) == damaged) << "the damaged file was changed before it was set aside";
        const KeyValueStore reopened(file);
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        EXPECT_EQ(LinesAt(LogLevel::Error).size(), 1u);
    }
}

TEST_F(KeyValueStoreDamageTest, SettingAsideNeverOverwritesAnEarlierDamagedFile) {
    const fs::path file = StorePath();
    fs::create_directories(file.parent_path());
    WriteBytes(WithSuffix(file, ".corrupt"), "found last week");
    WriteBytes(WithSuffix(file, ".corrupt-2-wal"), "its log, found last week");
    WriteBytes(file, GarbageBytes());
    { const KeyValueStore store(file); }
    WriteBytes(file, "garbage again, long enough to have a header: " + std::string(200, '!'));
    { const KeyValueStore store(file); }

    EXPECT_EQ(ReadBytes(WithSuffix(file, ".corrupt")), "found last week");
    EXPECT_EQ(ReadBytes(WithSuffix(file, ".corrupt-2-wal")), "its log, found last week");
    EXPECT_EQ(ReadBytes(WithSuffix(file, ".corrupt-3")), GarbageBytes());
    EXPECT_EQ(ReadBytes(WithSuffix(file, ".corrupt-4")).substr(0, 14), "garbage again,");
}

// What a rebuild leaves when killed once its new file is whole: the damaged file, its log, and the
// rebuilt store beside them. The log must not be read as the rebuilt store's own.
TEST_F(KeyValueStoreDamageTest, RebuiltStoreLeftByAKillIsPutInPlaceWithoutTheDamagedLog) {
    const fs::path file = StorePath();
    ASSERT_NO_FATAL_FAILURE(WriteStoreWithDamagedKeyIndex(file));
    const fs::path rebuilt = folder_ / "rebuilt" / "store.db";
    {
        KeyValueStore store(rebuilt);
        for (int i = 0; i < kFixtureKeys; ++i) store.SetInt(FixtureKey(i), FixtureValue(i) + 100);
        ASSERT_TRUE(store.Flush());
    }
    fs::rename(rebuilt, WithSuffix(file, ".rebuilt"));

    {
        const KeyValueStore store(file);
        ASSERT_EQ(LinesAt(LogLevel::Error).size(), 1u);
        EXPECT_TRUE(Contains(LinesAt(LogLevel::Error)[0], "rebuilt")) << LinesAt(LogLevel::Error)[0];
        for (int i = 0; i < kFixtureKeys; ++i) EXPECT_EQ(store.GetInt(FixtureKey(i), -1), FixtureValue(i) + 100) << FixtureKey(i);
    }
    EXPECT_FALSE(fs::exists(WithSuffix(file, ".rebuilt")));
    EXPECT_EQ(RawDatabase(file).Integrity(), "ok");
}

TEST_F(KeyValueStoreDamageTest, KillDuringARebuildLeavesTheDamagedFileOrTheWholeRebuiltStore) {
    // The rounds kill at different points of the rebuild, from before it starts to after it ended.
    constexpr int kRounds = 24;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const fs::path file = folder_ / std::to_string(round) / "store.db";
        ASSERT_NO_FATAL_FAILURE(WriteStoreWithDamagedKeyIndex(file));
        int opening[2];
        ASSERT_EQ(pipe(opening), 0);
        const pid_t child = Spawn([&] {
            close(opening[0]);
            const char starting = 1;
            if (write(opening[1], &starting, 1) != 1) _exit(1);
            const KeyValueStore store(file);
            pause();
        });
        ASSERT_GT(child, 0);
        close(opening[1]);
        char starting = 0;
        const bool childStarted = read(opening[0], &starting, 1) == 1;
        close(opening[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(child, SIGKILL);
        ASSERT_TRUE(WasKilled(child));
        ASSERT_TRUE(childStarted);

        logged_.clear();
        {
            const KeyValueStore store(file);
            EXPECT_LE(LinesAt(LogLevel::Error).size(), 1u);
            ExpectFixtureValues(store);
        }
        EXPECT_EQ(RawDatabase(file).Integrity(), "ok");
        for (const char* leftover : {".rebuilding", ".rebuilt"}) EXPECT_FALSE(fs::exists(WithSuffix(file, leftover))) << leftover;
    }
}

}  // namespace
}  // namespace engine
