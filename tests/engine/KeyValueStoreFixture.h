#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace orchard::testing {

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Direct access to the file, as a person with the sqlite3 shell would have.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.string().c_str(), &db_); }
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

    /// The first line of a full integrity check: "ok" for a sound file.
    std::string Integrity() { return Column("PRAGMA integrity_check").at(0); }

    /// Leaves the log and its index beside the file when closed, as a killed program would.
    void KeepLogOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

/// Runs `body` in a child process, which ends without returning into the test runner.
inline pid_t Spawn(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(0);
    }
    return child;
}

inline bool WasKilled(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// A fresh folder per test, and every log line the test causes, kept off the standard error stream.
class StoreFolderTest : public ::testing::Test {
protected:
    struct LoggedLine {
        engine::LogLevel level;
        std::string text;
    };

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "orchard-kv-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::Log::SetEchoToStandardError(false);
        engine::Log::OnLine().AddListener<&StoreFolderTest::Record>(this);
    }

    void TearDown() override {
        engine::Log::OnLine().RemoveListener<&StoreFolderTest::Record>(this);
        engine::Log::SetEchoToStandardError(true);
        std::filesystem::remove_all(folder_);
    }

    // In a folder that does not exist yet, so every test also covers creating it.
    [[nodiscard]] std::filesystem::path StorePath() const { return folder_ / "saves" / "store.db"; }

    [[nodiscard]] std::vector<std::string> LinesAt(engine::LogLevel level) const {
        std::vector<std::string> lines;
        for (const LoggedLine& line : logged_) {
            if (line.level == level) lines.push_back(line.text);
        }
        return lines;
    }

    std::filesystem::path folder_;
    std::vector<LoggedLine> logged_;

private:
    void Record(engine::LogLevel level, std::string_view line) { logged_.push_back({level, std::string(line)}); }
};

}  // namespace orchard::testing
