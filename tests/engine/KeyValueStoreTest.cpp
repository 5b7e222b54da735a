#include "engine/core/Format.h"
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct LoggedLine {
    LogLevel level;
    std::string text;
};

std::vector<LoggedLine>& Logged() {
    static std::vector<LoggedLine> lines;
    return lines;
}

void Record(LogLevel level, std::string_view line) { Logged().push_back({level, std::string(line)}); }

const auto kRecorder = Event<LogLevel, std::string_view>::ListenerType::Of(&Record);

std::vector<std::string> LinesAt(LogLevel level) {
    std::vector<std::string> lines;
    for (const LoggedLine& line : Logged()) {
        if (line.level == level) lines.push_back(line.text);
    }
    return lines;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

// Direct access to the file, as a person with the sqlite3 shell would have.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.string().c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Execute(const char* sql) { ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_); }

    /// The first column of every row `sql` yields, as text.
    std::vector<std::string> Column(const char* sql) {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            values.emplace_back(text != nullptr ? text : "NULL");
        }
        sqlite3_finalize(statement);
        return values;
    }

private:
    sqlite3* db_ = nullptr;
};

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orchard-kv-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        Logged().clear();
        Log::SetEchoToStandardError(false);
        Log::OnLine().AddListener(kRecorder);
    }

    void TearDown() override {
        Log::OnLine().RemoveListener(kRecorder);
        Log::SetEchoToStandardError(true);
        fs::remove_all(folder_);
    }

    // In a folder that does not exist yet, so every test also covers creating it.
    [[nodiscard]] fs::path StorePath() const { return folder_ / "saves" / "store.db"; }

    fs::path folder_;
};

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
    EXPECT_TRUE(Logged().empty());
}

TEST_F(KeyValueStoreTest, DeleteAllSurvivesReopenAndKeepsLaterWrites) {
    {
        KeyValueStore store(StorePath());
        store.SetInt("a", 1);
        store.SetString("b", "two");
        ASSERT_TRUE(store.Flush());
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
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
        store.DeleteKey("other");
    }
    {
        KeyValueStore store(StorePath());
        EXPECT_EQ(store.GetInt("kept"), 1);
        EXPECT_EQ(store.GetString("other"), "one");
        EXPECT_FALSE(store.HasKey("added"));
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
    EXPECT_EQ(raw.Column("SELECT key || '=' || typeof(value) || ':' || value FROM kv ORDER BY key"),
              (std::vector<std::string>{"count=integer:5", "name=text:five"}));
}

TEST_F(KeyValueStoreTest, ReadingTheOtherTypeGivesTheDefault) {
    {
        KeyValueStore store(StorePath());
        store.SetInt("number", 42);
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
    EXPECT_EQ(raw.Column("SELECT count(*) FROM kv"), std::vector<std::string>{std::to_string(keys.size() - 1)});
}

TEST_F(KeyValueStoreTest, RefusedFlushChangesNothingAndRetriesLater) {
    {
        KeyValueStore store(StorePath());
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Flush());

        // The delete of "a" runs before the refused insert of "b", so a partial flush would show.
        RawDatabase raw(StorePath());
        raw.Execute("CREATE TRIGGER refuse BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'disk refused'); END");
        store.DeleteKey("a");
        store.SetString("b", "saved on retry");
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(LinesAt(LogLevel::Error).size(), 1u);
        EXPECT_EQ(raw.Column("SELECT key FROM kv"), std::vector<std::string>{"a"});

        raw.Execute("DROP TRIGGER refuse");
        EXPECT_TRUE(store.Flush());
    }
    const KeyValueStore store(StorePath());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("b"), "saved on retry");
}

TEST_F(KeyValueStoreTest, RowsThatAreNotIntegersOrTextsAreSkippedAndKept) {
    fs::create_directories(StorePath().parent_path());
    {
        RawDatabase raw(StorePath());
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
        EXPECT_EQ(store.GetInt("max"), 2147483647);
        EXPECT_EQ(store.GetInt("min"), -2147483648);
        for (const char* skipped : {"null", "blob", "real", "big", "small"}) {
            EXPECT_FALSE(store.HasKey(skipped)) << skipped;
            EXPECT_EQ(store.GetInt(skipped, -5), -5) << skipped;
        }
        EXPECT_EQ(LinesAt(LogLevel::Warning).size(), 6u);
        EXPECT_TRUE(LinesAt(LogLevel::Error).empty());
        store.SetInt("good", 8);
        store.DeleteKey("real");
        ASSERT_TRUE(store.Flush());
    }
    RawDatabase raw(StorePath());
    EXPECT_EQ(raw.Column("SELECT coalesce(key, 'NULL') || '=' || quote(value) FROM kv WHERE key IS NOT 'text' ORDER BY key"),
              (std::vector<std::string>{"NULL=3", "big=2147483648", "blob=X'00FF'", "good=8", "max=2147483647",
                                        "min=-2147483648", "null=NULL", "small=-2147483649"}));
}

std::string GarbageBytes() {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 37 + 11) % 256);
    return bytes;
}

void FillStore(const fs::path& file) {
    KeyValueStore store(file);
    for (int i = 0; i < 300; ++i) store.SetString(engine::Format("key{0}", i), std::string(200, 'v'));
    ASSERT_TRUE(store.Flush());
}

TEST_F(KeyValueStoreTest, UnreadableFileIsSetAsideAndAnEmptyStoreTakesItsPlace) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"garbage", [](const fs::path& file) { WriteBytes(file, GarbageBytes()); }},
        {"truncated",
         [](const fs::path& file) {
             FillStore(file);
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        // Every row still reads, but the key index that each flush goes through is broken.
        {"damaged key index",
         [](const fs::path& file) {
             FillStore(file);
             std::streamoff offset = 0;
             std::string page;
             {
                 RawDatabase raw(file);
                 const int indexPage = std::stoi(
                     raw.Column("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'").at(0));
                 page.assign(std::stoul(raw.Column("PRAGMA page_size").at(0)), '\xff');
                 offset = static_cast<std::streamoff>(indexPage - 1) * static_cast<std::streamoff>(page.size());
             }
             std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
             out.seekp(offset);
             out.write(page.data(), static_cast<std::streamsize>(page.size()));
         }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const fs::path file = folder_ / testCase.name / "store.db";
        const fs::path aside = WithSuffix(file, ".corrupt");
        fs::create_directories(file.parent_path());
        testCase.damage(file);
        const std::string damaged = ReadBytes(file);
        Logged().clear();
        {
            KeyValueStore store(file);
            const std::vector<std::string> errors = LinesAt(LogLevel::Error);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(file.string() + " "), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
            EXPECT_FALSE(store.HasKey("key0"));
            store.SetInt("fresh", 1);
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_EQ(ReadBytes(aside), damaged);
        const KeyValueStore reopened(file);
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        EXPECT_EQ(LinesAt(LogLevel::Error).size(), 1u);
    }
}

TEST_F(KeyValueStoreTest, SettingAsideNeverOverwritesAnEarlierDamagedFile) {
    const fs::path file = StorePath();
    fs::create_directories(file.parent_path());
    WriteBytes(WithSuffix(file, ".corrupt"), "found last week");
    WriteBytes(file, GarbageBytes());
    { const KeyValueStore store(file); }
    WriteBytes(file, "garbage again, long enough to have a header: " + std::string(200, '!'));
    { const KeyValueStore store(file); }

    EXPECT_EQ(ReadBytes(WithSuffix(file, ".corrupt")), "found last week");
    EXPECT_EQ(ReadBytes(WithSuffix(file, ".corrupt-2")), GarbageBytes());
    EXPECT_EQ(ReadBytes(WithSuffix(file, ".corrupt-3")).substr(0, 14), "garbage again,");
}

TEST_F(KeyValueStoreTest, UnwritableFolderKeepsKeysInMemoryOnly) {
    const fs::path blocker = folder_ / "saves";
    WriteBytes(blocker, "a file where the folder should be");
    KeyValueStore store(StorePath());
    ASSERT_EQ(LinesAt(LogLevel::Error).size(), 1u);
    EXPECT_NE(LinesAt(LogLevel::Error)[0].find(StorePath().string()), std::string::npos);

    store.SetInt("volume", 3);
    EXPECT_EQ(store.GetInt("volume"), 3);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadBytes(blocker), "a file where the folder should be");
}

// A generation writes every key with its number; a store mixing two generations was half-flushed.
constexpr int kGenerationKeys = 100;
constexpr int kFlushFailedExit = 3;

std::string GameDataFor(int generation) {
    // Long enough to span several pages, so a flush is many writes to the file.
    return engine::Format(R"({"generation":{0},"pad":"{1}"})", generation, std::string(16000, 'x'));
}

void WriteGeneration(KeyValueStore& store, int generation) {
    for (int i = 0; i < kGenerationKeys; ++i) store.SetInt(engine::Format("k{0}", i), generation);
    store.SetString("GameData", GameDataFor(generation));
    if (generation % 2 == 1) {
        store.SetInt("odd", generation);
    } else {
        store.DeleteKey("odd");
    }
}

/// Checks that every key belongs to the generation of "k0", and returns that generation.
int ExpectWholeGeneration(const KeyValueStore& store) {
    const int generation = store.GetInt("k0", -1);
    for (int i = 1; i < kGenerationKeys; ++i) EXPECT_EQ(store.GetInt(engine::Format("k{0}", i), -1), generation) << i;
    EXPECT_TRUE(store.GetString("GameData") == GameDataFor(generation)) << "GameData of another generation";
    EXPECT_EQ(store.GetInt("odd", -1), generation % 2 == 1 ? generation : -1);
    return generation;
}

/// Runs `body` in a child process, which ends without returning into the test runner.
pid_t Spawn(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(0);
    }
    return child;
}

bool WasKilled(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(KeyValueStoreTest, KillBeforeFlushKeepsWhatWasFlushed) {
    const pid_t child = Spawn([this] {
        KeyValueStore store(StorePath());
        WriteGeneration(store, 1);
        if (!store.Flush()) _exit(kFlushFailedExit);
        WriteGeneration(store, 2);
        store.SetString("unflushed", "lost");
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
        int firstFlush[2];
        ASSERT_EQ(pipe(firstFlush), 0);
        const pid_t child = Spawn([&] {
            close(firstFlush[0]);
            KeyValueStore store(StorePath());
            for (int generation = store.GetInt("k0") + 1;; ++generation) {
                WriteGeneration(store, generation);
                if (!store.Flush()) _exit(kFlushFailedExit);
                if (firstFlush[1] >= 0) {
                    const char flushed = 1;
                    if (write(firstFlush[1], &flushed, 1) != 1) _exit(kFlushFailedExit);
                    close(firstFlush[1]);
                    firstFlush[1] = -1;
                }
            }
        });
        ASSERT_GT(child, 0);
        close(firstFlush[1]);
        char flushed = 0;
        const bool childFlushed = read(firstFlush[0], &flushed, 1) == 1;
        close(firstFlush[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 11 * round));
        kill(child, SIGKILL);
        ASSERT_TRUE(WasKilled(child));
        ASSERT_TRUE(childFlushed);

        Logged().clear();
        const KeyValueStore store(StorePath());
        EXPECT_GE(ExpectWholeGeneration(store), 1);
        EXPECT_TRUE(Logged().empty()) << Logged().front().text;
        EXPECT_FALSE(fs::exists(WithSuffix(StorePath(), ".corrupt")));
    }
}

}  // namespace
}  // namespace engine
