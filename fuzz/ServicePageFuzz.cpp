// The game service's pages as its database may hand them back: any rows another program, a
// crash or a clock set back left in its tables (names of any bytes, scores, times and spans of
// any value or type), ranked into pages of every span, start and size. A page must rank each
// player once, best first, with ranks counting on from its first row, the player where the page
// says, names fit to show and scores written as they read; the same rows in another order must
// give the same page; and a score submitted now must stand on every span's board.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/store/Sqlite.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"
#include "sdk/gameservice/PlayerNames.h"
#include "sdk/gameservice/ScorePage.h"
#include "sdk/gameservice/ServiceDatabase.h"
#include "tests/common/TemporaryFolder.h"

namespace {

using orchard::testing::FuzzBytes;
using orchard::testing::Require;

constexpr const char* kBoard = "Board";
constexpr sdk::TimeSpan kSpans[] = {sdk::TimeSpan::Daily, sdk::TimeSpan::Weekly, sdk::TimeSpan::AllTime};
// 2024-05-15 13:45:10 UTC: the service's clock, moved by the input.
constexpr std::int64_t kNow = 1715780710;
constexpr int kMostRows = 40;

std::string PlayerId(FuzzBytes& bytes) {
    const std::uint8_t pick = bytes.Next();
    return pick < 240 ? "p" + std::to_string(pick % 8) : bytes.NextText();
}

/// The texts bound to a statement, kept until it has run (SQLite reads them only then).
using BoundTexts = std::deque<std::string>;

void Bind(sqlite3_stmt* statement, int index, std::string text, BoundTexts& texts) { engine::BindText(statement, index, texts.emplace_back(std::move(text))); }

/// Binds a value of whichever type the input picks: mostly the whole number `usual`, else any
/// whole number, a real, a text, a blob or NULL.
void BindAnything(sqlite3_stmt* statement, int index, std::int64_t usual, FuzzBytes& bytes, BoundTexts& texts) {
    switch (bytes.Next() % 8) {
        case 0: sqlite3_bind_int64(statement, index, bytes.NextInt64()); break;
        case 1: sqlite3_bind_double(statement, index, static_cast<double>(bytes.NextInt32()) / 7.0); break;
        case 2: Bind(statement, index, bytes.NextText(), texts); break;
        case 3: sqlite3_bind_blob(statement, index, "\x01\x02", 2, SQLITE_STATIC); break;
        case 4: sqlite3_bind_null(statement, index); break;
        default: sqlite3_bind_int64(statement, index, usual); break;
    }
}

/// Rows of any shape the tables take, written straight into the database file.
void WriteRows(const std::filesystem::path& file, std::int64_t now, FuzzBytes& bytes) {
    const engine::SqliteConnection db = engine::OpenSqlite(file);
    const engine::SqliteStatement score = engine::PrepareSqlite(db.get(), "INSERT OR REPLACE INTO scores VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    const engine::SqliteStatement player = engine::PrepareSqlite(db.get(), "INSERT OR REPLACE INTO players VALUES(?1, ?2, ?3)");
    Require(score && player, "the service made its tables");
    const int rows = bytes.Next() % kMostRows;
    for (int row = 0; row < rows; ++row) {
        const sdk::TimeSpan span = kSpans[bytes.Next() % 3];
        const std::int64_t period = sdk::SpanStart(span, now) + (bytes.Next() % 4 == 0 ? 86400 * static_cast<std::int8_t>(bytes.Next()) : 0);
        BoundTexts texts;
        sqlite3_reset(score.get());
        Bind(score.get(), 1, bytes.Next() % 8 == 0 ? "Other" : kBoard, texts);
        BindAnything(score.get(), 2, static_cast<std::int64_t>(span), bytes, texts);
        Bind(score.get(), 3, PlayerId(bytes), texts);
        BindAnything(score.get(), 4, period, bytes, texts);
        BindAnything(score.get(), 5, bytes.NextInt32(), bytes, texts);
        BindAnything(score.get(), 6, now - bytes.Next(), bytes, texts);
        sqlite3_step(score.get());
        if (bytes.Next() % 2 == 0) continue;
        sqlite3_reset(player.get());
        Bind(player.get(), 1, PlayerId(bytes), texts);
        BindAnything(player.get(), 2, 0, bytes, texts);
        sqlite3_bind_int64(player.get(), 3, now);
        sqlite3_step(player.get());
    }
}

bool SamePage(const sdk::ScorePage& a, const sdk::ScorePage& b) {
    const auto same = [](const sdk::LeaderboardScore& x, const sdk::LeaderboardScore& y) {
        return x.userId == y.userId && x.userName == y.userName && x.rank == y.rank && x.value == y.value && x.formattedValue == y.formattedValue;
    };
    return a.playerCount == b.playerCount && a.player.has_value() == b.player.has_value() && (!a.player || same(*a.player, *b.player)) &&
           std::ranges::equal(a.rows, b.rows, same);
}

std::string Unformatted(std::string text) {
    std::erase(text, ',');
    return text;
}

void CheckPage(const sdk::ScorePage& page, sdk::PageStart start, int rowCount, const std::string& playerId) {
    const auto wanted = static_cast<std::size_t>(std::clamp(rowCount, 1, sdk::kMostRowsPerPage));
    Require(page.rows.size() == std::min<std::size_t>(wanted, static_cast<std::size_t>(page.playerCount)), "a page holds the rows asked for that exist");
    std::set<std::string> players;
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        const sdk::LeaderboardScore& row = page.rows[i];
        Require(players.insert(row.userId).second, "a player stands on a page once");
        Require(row.rank >= 1 && row.rank <= page.playerCount, "ranks lie within the board");
        Require(i == 0 || (row.rank == page.rows[i - 1].rank + 1 && row.value <= page.rows[i - 1].value), "ranks count on down the scores");
        Require(sdk::CleanPlayerName(row.userName) == row.userName, "names are fit to show");
        Require(Unformatted(row.formattedValue) == std::to_string(row.value), "a score's text reads as the score");
    }
    if (start == sdk::PageStart::Top || !page.player) Require(page.rows.empty() || page.rows.front().rank == 1, "the top starts at the top");
    if (page.player) {
        Require(page.player->userId == playerId, "the player's row is the player's");
        if (start == sdk::PageStart::PlayerCentered) Require(players.contains(playerId), "the page around the player holds the player");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orchard::testing::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orchard::testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / sdk::ServiceDatabase::kFileName;
    FuzzBytes bytes(data, size);
    const std::int64_t now = bytes.Next() % 16 == 0 ? bytes.NextInt64() : kNow + 3600 * static_cast<std::int8_t>(bytes.Next());
    std::string problem;
    Require(sdk::ServiceDatabase::Open(file, problem) != nullptr, "a new database opens");
    WriteRows(file, now, bytes);
    std::unique_ptr<sdk::ServiceDatabase> database = sdk::ServiceDatabase::Open(file, problem);
    Require(database != nullptr, "rows of any value keep the database the service's");

    // The signed-in player always has an id; other rows may have any.
    std::string me = PlayerId(bytes);
    if (me.empty()) me = "p0";
    for (const sdk::TimeSpan span : kSpans) {
        std::optional<std::vector<sdk::StoredScore>> stored = database->ReadScores(kBoard, span, now);
        Require(stored.has_value(), "a board of any rows reads");
        const auto start = bytes.Next() % 2 == 0 ? sdk::PageStart::Top : sdk::PageStart::PlayerCentered;
        const int rowCount = static_cast<std::int8_t>(bytes.Next());
        const sdk::ScorePage page = sdk::RankScores(*stored, start, rowCount, me);
        CheckPage(page, start, rowCount, me);
        std::reverse(stored->begin(), stored->end());
        Require(SamePage(page, sdk::RankScores(*stored, start, rowCount, me)), "the rows' order changes no page");
    }

    const std::int64_t submitted = bytes.NextInt32();
    Require(database->SubmitScore(kBoard, me, submitted, now), "a score can be submitted over any rows");
    for (const sdk::TimeSpan span : kSpans) {
        const sdk::ScorePage page = sdk::RankScores(*database->ReadScores(kBoard, span, now), sdk::PageStart::PlayerCentered, 1, me);
        Require(page.player && page.player->value >= submitted, "a score submitted now stands on every span's board");
    }
    return 0;
}
