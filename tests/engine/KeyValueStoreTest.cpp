/*
 * Exercises KeyValueStore through its file: a test changes keys, flushes, closes the store by
 * leaving a scope, and opens another on the same path to see what was saved. RawDatabase opens the
 * same SQLite file beside it to inspect rows, prepare unusual ones or make a flush fail. The log
 * lines recorded by the fixture show what was reported. The last tests kill a child process around
 * its flushes and check that the saved keys all belong to one generation.
 */
#include "engine/core/Format.h"
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/store/StoreFiles.h"
#include "tests/engine/KeyValueStoreFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using namespace orchard::testing;

class KeyValueStoreTest : public StoreFolderTest {};

TEST_F(KeyValueStoreTest, FlushedChangesSurviveReopen) {
    const std::string gameData = R"({"score":1280,"fruits":[{"kind":"cherry","x":0.5}],"name":"Zoë"})";
    {
        KeyValueStore store(StorePath());
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetString("empty", "");
        store.SetString("GameData", gameData);
        store.SetString("replaced", "old");
        store.SetInt("deleted", 1);
        ASSERT_TRUE(store.Flush());
        // The key held a text in the first flush, so this one must replace both the value and its
        // type.
        store.SetInt("replaced", 3);
        store.DeleteKey("deleted");
        ASSERT_TRUE(store.Flush());
    }
    const KeyValueStore store(StorePath());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("GameData"), gameData);
    EXPECT_EQ(store.GetInt("replaced"), 3);
    EXPECT_FALSE(store.HasKey("deleted"));
    // An ordinary save and reopen must log nothing at all.
    EXPECT_TRUE(logged_.empty());
}

TEST_F(KeyValueStoreTest, DeleteAllSurvivesReopenAndKeepsLaterWrites) {
    {
        KeyValueStore store(StorePath());
        store.SetInt("a", 1);
        store.SetString("b", "two");
        ASSERT_TRUE(store.Flush());
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        // Written after DeleteAll but saved by the same flush, which must therefore clear the old
        // rows before it stores this one.
        store.SetInt("after", 5);
        ASSERT_TRUE(store.Flush());
    }
    const KeyValueStore store(StorePath());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("after"), 5);
}

TEST_F(KeyValueStoreTest, UnflushedChangesAreLostOnReopen) {
    {
        KeyValueStore store(StorePath());
        store.SetInt("kept", 1);
        store.SetString("other", "one");
        ASSERT_TRUE(store.Flush());
        store.SetInt("kept", 2);
        store.SetString("added", "never saved");
        // An overwrite, a new key and a deletion are all left pending; closing the store must not
        // save them.
        store.DeleteKey("other");
    }
    {
        KeyValueStore store(StorePath());
        EXPECT_EQ(store.GetInt("kept"), 1);
        EXPECT_EQ(store.GetString("other"), "one");
        EXPECT_FALSE(store.HasKey("added"));
        // Also left unflushed, so the third opening must still find "kept".
        store.DeleteAll();
    }
    const KeyValueStore store(StorePath());
    EXPECT_EQ(store.GetInt("kept"), 1);
}

TEST_F(KeyValueStoreTest, FileIsAPlainTableOfIntegersAndTexts) {
    {
        KeyValueStore store(StorePath());
        store.SetInt("count", 5);
        store.SetString("name", "five");
        ASSERT_TRUE(store.Flush());
    }
    RawDatabase raw(StorePath());
    // The type is joined into the text because Column returns only the first column, as text. A
    // number stored as a text would show up as "text:5".
    EXPECT_EQ(raw.Column("SELECT key || '=' || typeof(value) || ':' || value FROM kv ORDER BY key"),
              (std::vector<std::string>{"count=integer:5", "name=text:five"}));
}

TEST_F(KeyValueStoreTest, ReadingTheOtherTypeGivesTheDefault) {
    {
        KeyValueStore store(StorePath());
        store.SetInt("number", 42);
        // Looks like a number but must not be converted: GetInt below gives its default.
        store.SetString("text", "42");
        store.SetInt("retyped", 1);
        store.SetString("retyped", "now a text");
        ASSERT_TRUE(store.Flush());
    }
    const KeyValueStore store(StorePath());
    EXPECT_EQ(store.GetString("number", "none"), "none");
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetInt("retyped", -1), -1);
    EXPECT_EQ(store.GetString("retyped"), "now a text");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
}

TEST_F(KeyValueStoreTest, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
    const std::vector<std::string> keys = {
        "it's", R"("quoted")", "'; DROP TABLE kv; --", "x' OR '1'='1", "?1", "%_*", "", "line\nbreak",
        "a'); DELETE FROM kv WHERE ('1'='1",
    };
    // Pasted into a quoted DELETE, this key would give a condition that is true for every row, so
    // the other keys would vanish too.
    const std::string deleted = "x' OR '1'='1";
    {
        KeyValueStore store(StorePath());
        for (const std::string& key : keys) store.SetString(key, key + "' OR 1=1; --");
        ASSERT_TRUE(store.Flush());
        store.DeleteKey(deleted);
        ASSERT_TRUE(store.Flush());
    }
    const KeyValueStore store(StorePath());
    for (const std::string& key : keys) {
        if (key == deleted) {
            EXPECT_FALSE(store.HasKey(key));
        } else {
            EXPECT_EQ(store.GetString(key), key + "' OR 1=1; --") << key;
        }
    }
    RawDatabase raw(StorePath());
    // Nine keys less the deleted one leaves eight rows. Counting in the file also shows rows that
    // were added by mistake.
    EXPECT_EQ(raw.Column("SELECT count(*) FROM kv"), std::vector<std::string>{std::to_string(keys.size() - 1)});
}

TEST_F(KeyValueStoreTest, RefusedFlushChangesNothingAndRetriesLater) {
    {
        KeyValueStore store(StorePath());
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Flush());

        // A check on a column the store never names refuses the insert of "b". The delete of "a"
        // runs before it, so a partial flush would show.
        RawDatabase raw(StorePath());
        raw.Execute("ALTER TABLE kv ADD COLUMN refuse CHECK(key <> 'b')");
        store.DeleteKey("a");
        store.SetString("b", "saved on retry");
        EXPECT_FALSE(store.Flush());
        ASSERT_EQ(LinesAt(LogLevel::Error).size(), 1u);
        EXPECT_TRUE(Contains(LinesAt(LogLevel::Error)[0], "pending for the next flush")) << LinesAt(LogLevel::Error)[0];
        // A second connection sees only committed rows, so "a" still being there, without "b",
        // shows that the whole flush was undone.
        EXPECT_EQ(raw.Column("SELECT key FROM kv"), std::vector<std::string>{"a"});

        // The flush at exit has no next one to wait for.
        EXPECT_FALSE(store.Flush(FlushMoment::Final));
        ASSERT_EQ(LinesAt(LogLevel::Error).size(), 2u);
        EXPECT_TRUE(Contains(LinesAt(LogLevel::Error)[1], "could not be saved and are lost")) << LinesAt(LogLevel::Error)[1];
        EXPECT_FALSE(Contains(LinesAt(LogLevel::Error)[1], "pending"));

        // With the check gone the same changes go through: the store still held them, even after
        // the final flush reported them lost.
        raw.Execute("ALTER TABLE kv DROP COLUMN refuse");
        EXPECT_TRUE(store.Flush());
    }
    const KeyValueStore store(StorePath());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("b"), "saved on retry");
}

TEST_F(KeyValueStoreTest, RowsThatAreNotIntegersOrTextsAreSkippedAndKept) {
    // SQLite creates a missing file but not a missing folder.
    fs::create_directories(StorePath().parent_path());
    {
        RawDatabase raw(StorePath());
        // `value` has no declared type, so SQLite keeps each value in the type it was inserted
        // with. A TEXT primary key also accepts NULL, which the last row below uses.
        raw.Execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value)");
        raw.Execute(
            "INSERT INTO kv VALUES ('good', 7), ('text', 'hi'), ('max', 2147483647), ('min', -2147483648),"
            " ('null', NULL), ('blob', x'00ff'), ('real', 1.5), ('big', 2147483648), ('small', -2147483649),"
            " (NULL, 3)");
    }
    {
        KeyValueStore store(StorePath());
        EXPECT_EQ(store.GetInt("good"), 7);
        EXPECT_EQ(store.GetString("text"), "hi");
        // The limits of a 32-bit integer load; "big" and "small", one step beyond them, are
        // skipped.
        EXPECT_EQ(store.GetInt("max"), 2147483647);
        EXPECT_EQ(store.GetInt("min"), -2147483648);
        for (const char* skipped : {"null", "blob", "real", "big", "small"}) {
            EXPECT_FALSE(store.HasKey(skipped)) << skipped;
            EXPECT_EQ(store.GetInt(skipped, -5), -5) << skipped;
        }
        // One warning for each skipped row: the five named above and the one whose key is NULL.
        EXPECT_EQ(LinesAt(LogLevel::Warning).size(), 6u);
        EXPECT_TRUE(LinesAt(LogLevel::Error).empty());
        store.SetInt("good", 8);
        // The store skipped this row when loading, yet deleting its key must still remove it from
        // the file.
        store.DeleteKey("real");
        ASSERT_TRUE(store.Flush());
    }
    RawDatabase raw(StorePath());
    // IS NOT keeps the row with the NULL key, which <> would drop because comparing with NULL
    // gives NULL. That row sorts first, and quote() makes the blob and the NULL value readable.
    EXPECT_EQ(raw.Column("SELECT coalesce(key, 'NULL') || '=' || quote(value) FROM kv WHERE key IS NOT 'text' ORDER BY key"),
              (std::vector<std::string>{"NULL=3", "big=2147483648", "blob=X'00FF'", "good=8", "max=2147483647",
                                        "min=-2147483648", "null=NULL", "small=-2147483649"}));
}

TEST_F(KeyValueStoreTest, UnwritableFolderKeepsKeysInMemoryOnly) {
    // A plain file in the folder's place makes creating the folder fail, even for root, which file
    // modes would not stop.
    const fs::path blocker = folder_ / "saves";
    WriteBytes(blocker, "a file where the folder should be");
    KeyValueStore store(StorePath());
    ASSERT_EQ(LinesAt(LogLevel::Error).size(), 1u);
    EXPECT_NE(LinesAt(LogLevel::Error)[0].find(StorePath().string()), std::string::npos);

    store.SetInt("volume", 3);
    EXPECT_EQ(store.GetInt("volume"), 3);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush(FlushMoment::Final));
    // One line from opening the store and one from each failed flush.
    ASSERT_EQ(LinesAt(LogLevel::Error).size(), 3u);
    EXPECT_TRUE(Contains(LinesAt(LogLevel::Error)[2], "could not be saved and are lost")) << LinesAt(LogLevel::Error)[2];
    EXPECT_EQ(ReadBytes(blocker), "a file where the folder should be");
}

// A generation writes every key with its number; a store mixing two generations was half-flushed.
constexpr int kGenerationKeys = 100;
// A child that exits with this code was not killed, so WasKilled returns false and the test fails.
constexpr int kFlushFailedExit = 3;

// Built from the number alone, so the check can rebuild the text it expects.
std::string GameDataFor(int generation) {
    // Long enough to span several pages, so a flush is many writes to the file.
    return engine::Format(R"({"generation":{0},"pad":"{1}"})", generation, std::string(16000, 'x'));
}

void WriteGeneration(KeyValueStore& store, int generation) {
    for (int i = 0; i < kGenerationKeys; ++i) store.SetInt(engine::Format("k{0}", i), generation);
    store.SetString("GameData", GameDataFor(generation));
    // Odd generations set this key and even ones delete it, so a half-done flush could also show
    // as a key that is wrongly there or missing.
    if (generation % 2 == 1) {
        store.SetInt("odd", generation);
    } else {
        store.DeleteKey("odd");
    }
}

/// Checks that every key belongs to the generation of "k0", and returns that generation.
int ExpectWholeGeneration(const KeyValueStore& store) {
    // A missing key reads as -1. An empty store would thus agree with itself on the integers, so
    // callers also check the returned number.
    const int generation = store.GetInt("k0", -1);
    for (int i = 1; i < kGenerationKeys; ++i) EXPECT_EQ(store.GetInt(engine::Format("k{0}", i), -1), generation) << i;
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of over 16000
    // characters.
    EXPECT_TRUE(store.GetString("GameData") == GameDataFor(generation)) << "GameData of another generation";
    EXPECT_EQ(store.GetInt("odd", -1), generation % 2 == 1 ? generation : -1);
    return generation;
}

TEST_F(KeyValueStoreTest, KillBeforeFlushKeepsWhatWasFlushed) {
    // The store is opened inside the child, because an SQLite connection must not be carried
    // across a fork.
    const pid_t child = Spawn([this] {
        KeyValueStore store(StorePath());
        WriteGeneration(store, 1);
        if (!store.Flush()) _exit(kFlushFailedExit);
        WriteGeneration(store, 2);
        store.SetString("unflushed", "lost");
        // SIGKILL runs no destructors, so nothing done on closing could save generation 2.
        raise(SIGKILL);
    });
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WasKilled(child));

    const KeyValueStore store(StorePath());
    EXPECT_EQ(ExpectWholeGeneration(store), 1);
    EXPECT_FALSE(store.HasKey("unflushed"));
}

TEST_F(KeyValueStoreTest, KillDuringFlushesLeavesOneWholeGeneration) {
    // Each round kills a child that flushes generation after generation, then checks the file. The
    // rounds wait for different times so that kills land at different points of a flush.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // The child sends one byte through this pipe after its first flush, so the parent kills it
        // only once a whole generation is in the file.
        int firstFlush[2];
        ASSERT_EQ(pipe(firstFlush), 0);
        const pid_t child = Spawn([&] {
            close(firstFlush[0]);
            KeyValueStore store(StorePath());
            // The rounds share one file, so counting goes on from the generation the round before
            // left.
            for (int generation = store.GetInt("k0") + 1;; ++generation) {
                WriteGeneration(store, generation);
                if (!store.Flush()) _exit(kFlushFailedExit);
                if (firstFlush[1] >= 0) {
                    const char flushed = 1;
                    if (write(firstFlush[1], &flushed, 1) != 1) _exit(kFlushFailedExit);
                    close(firstFlush[1]);
                    // Marks the byte as sent, so later generations skip the write.
                    firstFlush[1] = -1;
                }
            }
        });
        ASSERT_GT(child, 0);
        // Without this the parent would hold the write end open itself, and the read below would
        // never return if the child ended before writing.
        close(firstFlush[1]);
        char flushed = 0;
        const bool childFlushed = read(firstFlush[0], &flushed, 1) == 1;
        close(firstFlush[0]);
        // The waits are 3, 14, 25 and 36 milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 11 * round));
        kill(child, SIGKILL);
        ASSERT_TRUE(WasKilled(child));
        // Checked only after the child is killed and reaped, since failing earlier would leave it
        // flushing forever.
        ASSERT_TRUE(childFlushed);

        logged_.clear();
        // Closed at the end of the round, before the next fork.
        const KeyValueStore store(StorePath());
        EXPECT_GE(ExpectWholeGeneration(store), 1);
        // A flush cut short is no damage: reopening must log nothing and set no file aside.
        EXPECT_TRUE(logged_.empty()) << logged_.front().text;
        EXPECT_FALSE(fs::exists(WithSuffix(StorePath(), ".corrupt")));
    }
}

}  // namespace
}  // namespace engine
