/*
 * Checks the pure functions behind a leaderboard page: where a time span starts, how scores are
 * formatted and ranked, which rows a page holds and how player names are cleaned. No engine or
 * service is started; times and scores are passed in as plain values. Board builds stored scores
 * with predictable ids and submission times, and Ids turns a ranked page into short strings, so
 * one comparison covers both the order and the rank numbers.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/gameservice/PlayerNames.h"
#include "sdk/gameservice/ScorePage.h"

namespace orchard::testing {
namespace {

using sdk::PageStart;
using sdk::StoredScore;
using sdk::TimeSpan;

// 2024-05-15 (a Wednesday) 13:45:10 UTC.
constexpr std::int64_t kWednesday = 1715780710;
// 49,510 seconds before kWednesday, which is 13 h 45 min 10 s.
constexpr std::int64_t kWednesdayMidnight = 1715731200;
// Two days, or 172,800 seconds, before Wednesday's midnight.
constexpr std::int64_t kMondayMidnight = 1715558400;

TEST(ScorePage, SpansStartAtMidnightUtcAndMondayAndNeverForAllTime) {
    struct Case {
        TimeSpan span;
        std::int64_t at;
        std::int64_t start;
    };
    // A span includes its first second: midnight itself starts the new day or week, and one second
    // earlier still belongs to the one before.
    const Case cases[] = {
        {TimeSpan::Daily, kWednesday, kWednesdayMidnight},
        {TimeSpan::Daily, kWednesdayMidnight, kWednesdayMidnight},
        {TimeSpan::Daily, kWednesdayMidnight - 1, kWednesdayMidnight - 86400},
        {TimeSpan::Weekly, kWednesday, kMondayMidnight},
        {TimeSpan::Weekly, kMondayMidnight, kMondayMidnight},
        {TimeSpan::Weekly, kMondayMidnight - 1, kMondayMidnight - 7 * 86400},
        {TimeSpan::AllTime, kWednesday, 0},
        // A clock far off either way stays at the calendar's edges instead of overflowing.
        {TimeSpan::Daily, std::numeric_limits<std::int64_t>::min(), 0},
        {TimeSpan::Weekly, std::numeric_limits<std::int64_t>::max(), 253402214400 - 4 * 86400},
    };
    // In the last row 253402214400 is the midnight that starts Friday, 31 December 9999. Four days
    // back is the Monday of that week, so even the clamped time follows the weekly rule.
    for (const Case& c : cases) {
        EXPECT_EQ(sdk::SpanStart(c.span, c.at), c.start) << static_cast<int>(c.span) << " at " << c.at;
    }
}

TEST(ScorePage, FormatsScoresInGroupsOfThree) {
    // The sign takes no part in the grouping, so -999 gets no comma. The lowest 64-bit value has
    // no positive counterpart, so a formatter that simply negated it would overflow.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {12840, "12,840"}, {-1000, "-1,000"}, {-999, "-999"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(sdk::FormatScore(value), text);
}

/// Players "p01" ... in the order given, submitted a second apart.
std::vector<StoredScore> Board(const std::vector<std::int64_t>& values) {
    std::vector<StoredScore> scores;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The zero keeps ids two digits wide, index 8 giving p09 and index 9 giving p10, so they
        // sort as text in the same order as by number.
        const std::string id = (i < 9 ? "p0" : "p") + std::to_string(i + 1);
        scores.push_back({id, "Name " + id, values[i], static_cast<std::int64_t>(1000 + i)});
    }
    return scores;
}

std::vector<std::string> Ids(const sdk::ScorePage& page) {
    std::vector<std::string> ids;
    for (const sdk::LeaderboardScore& row : page.rows) ids.push_back(row.userId + "#" + std::to_string(row.rank));
    return ids;
}

TEST(ScorePage, TheTopRanksByScoreAndBreaksTiesByEarlierSubmission) {
    // p03 and p05 tie with p01's 500 and submitted later; p02's 700 leads.
    std::vector<StoredScore> scores = Board({500, 700, 500, 100, 500, 90, 80, 70, 60, 50, 40, 30});
    // The same submission second: the player id decides.
    scores.push_back({"p00", "Early", 100, 1003});
    // p04 has 100 points submitted at 1000 + 3, the same as p00, so only the id puts p00 ahead.
    // p12 holds the lowest score, 30, and is last of the 13.
    const sdk::ScorePage page = sdk::RankScores(scores, PageStart::Top, 10, "p12");
    EXPECT_EQ(Ids(page), (std::vector<std::string>{"p02#1", "p01#2", "p03#3", "p05#4", "p00#5", "p04#6", "p06#7", "p07#8", "p08#9", "p09#10"}));
    EXPECT_EQ(page.playerCount, 13);
    ASSERT_TRUE(page.player) << "the player is known outside the page too";
    EXPECT_EQ(page.player->rank, 13);
    EXPECT_EQ(page.rows[0].formattedValue, "700");
}

TEST(ScorePage, ThePlayerCentredPageHasThePlayerInTheMiddleWhereTheBoardLeavesRoom) {
    const std::vector<StoredScore> scores = Board({900, 800, 700, 600, 500, 400, 300});
    struct Case {
        const char* player;
        int rows;
        std::vector<std::string> page;
    };
    // With an even row count the spare row goes below the player: four rows around rank 4 are
    // ranks 3 to 6. At either end of the board the page shifts to stay full, so rank 7 of 7 gets
    // ranks 5 to 7.
    const Case cases[] = {
        {"p04", 3, {"p03#3", "p04#4", "p05#5"}},
        {"p04", 4, {"p03#3", "p04#4", "p05#5", "p06#6"}},
        {"p01", 3, {"p01#1", "p02#2", "p03#3"}},
        {"p07", 3, {"p05#5", "p06#6", "p07#7"}},
        {"p04", 25, {"p01#1", "p02#2", "p03#3", "p04#4", "p05#5", "p06#6", "p07#7"}},
        // A player without a score gets the top.
        {"stranger", 3, {"p01#1", "p02#2", "p03#3"}},
    };
    for (const Case& c : cases) {
        const sdk::ScorePage page = sdk::RankScores(scores, PageStart::PlayerCentered, c.rows, c.player);
        EXPECT_EQ(Ids(page), c.page) << c.player << " in " << c.rows;
        EXPECT_EQ(page.player.has_value(), std::string(c.player) != "stranger");
    }
}

TEST(ScorePage, KeepsEachPlayersBestOnceAndRowCountsWithinThePageSize) {
    std::vector<StoredScore> scores = Board({300, 200});
    // p02 now has two entries, 200 and 350. The better one lifts the player over p01's 300, and
    // the player count stays at 2.
    scores.push_back({"p02", "Name p02", 350, 5000});
    const sdk::ScorePage page = sdk::RankScores(scores, PageStart::Top, 0, "");
    EXPECT_EQ(Ids(page), (std::vector<std::string>{"p02#1"})) << "a row count under 1 reads as 1";
    EXPECT_EQ(page.playerCount, 2);
    EXPECT_FALSE(page.player);
    // 40 players and 100 rows asked for still give 25, the largest page.
    EXPECT_EQ(sdk::RankScores(Board(std::vector<std::int64_t>(40, 1)), PageStart::Top, 100, "").rows.size(), 25u);
    EXPECT_TRUE(sdk::RankScores({}, PageStart::PlayerCentered, 3, "p01").rows.empty());
}

TEST(ScorePage, NamesAreCleanedForShowing) {
    // Control characters inside a name are dropped, not turned into spaces. A byte that is not
    // valid UTF-8 becomes U+FFFD, whose encoding is the three bytes EF BF BD, and a name of
    // nothing but white space ends up empty.
    const std::pair<std::string, std::string> cases[] = {
        {"  Alice  ", "Alice"},
        {"Bo\nb\x01", "Bob"},
        {"ليلى", "ليلى"},
        {"bad\xff", "bad\xEF\xBF\xBD"},
        {std::string(40, 'x'), std::string(sdk::kLongestPlayerName, 'x')},
        {"\t \n", ""},
    };
    for (const auto& [raw, clean] : cases) EXPECT_EQ(sdk::CleanPlayerName(raw), clean) << raw;
}

}  // namespace
}  // namespace orchard::testing
