/*
 * Turns stored scores into a ranked page, and holds the span and number arithmetic that goes with
 * it. RankScores sorts, drops repeated players, finds the player's own row and then cuts the page;
 * each step relies on the order left by the one before. Ranks come from positions in the whole
 * board, not in the page.
 */
#include "sdk/gameservice/ScorePage.h"

#include <algorithm>
#include <unordered_set>

#include "sdk/gameservice/PlayerNames.h"

namespace sdk {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kDaysPerWeek = 7;
// 1970-01-01 was a Thursday: the first Monday after it is day 4.
constexpr std::int64_t kFirstMonday = 4;
// 9999-12-31 23:59:59 UTC; clamping to it keeps every span's arithmetic far from overflowing.
constexpr std::int64_t kLatestTime = 253402300799;

// Rounds down where plain division rounds towards zero: -2 / 7 gives -1 here, not 0. SpanStart
// needs that for days before the first Monday. The divisor must be positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

/// Best first; of equal scores the earlier submission, then the smaller id.
bool RanksAbove(const StoredScore& a, const StoredScore& b) {
    if (a.value != b.value) return a.value > b.value;
    if (a.submittedAt != b.submittedAt) return a.submittedAt < b.submittedAt;
    return a.playerId < b.playerId;
}

LeaderboardScore Ranked(const StoredScore& score, std::size_t index) {
    return {{}, score.playerId, CleanPlayerName(score.playerName), static_cast<std::int32_t>(index + 1), score.value, FormatScore(score.value),
            score.submittedAt};
}

}  // namespace

std::int64_t SpanStart(TimeSpan span, std::int64_t utcSeconds) {
    const std::int64_t now = std::clamp<std::int64_t>(utcSeconds, 0, kLatestTime);
    const std::int64_t day = FloorDivide(now, kSecondsPerDay);
    switch (span) {
        case TimeSpan::Daily: return day * kSecondsPerDay;
        // Day 10 gives (10 - 4) / 7 = 0, so its week began on day 4; day 11 begins a new one. Day
        // 2 gives -1 and a start on day -3, which is raised to 0.
        case TimeSpan::Weekly: return std::max<std::int64_t>(0, (FloorDivide(day - kFirstMonday, kDaysPerWeek) * kDaysPerWeek + kFirstMonday) * kSecondsPerDay);
        case TimeSpan::AllTime: return 0;
    }
    return 0;
}

std::string FormatScore(std::int64_t value) {
    // The magnitude as unsigned, so the most negative value has one too.
    const std::uint64_t magnitude = value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in 12840 that is before
        // the 8, giving 12,840. The test on i prevents a leading comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

ScorePage RankScores(std::vector<StoredScore> scores, PageStart start, int rowCount, const std::string& playerId) {
    std::ranges::sort(scores, RanksAbove);
    // Sorted, a player's first row is their best.
    std::unordered_set<std::string> seen;
    std::erase_if(scores, [&seen](const StoredScore& score) { return !seen.insert(score.playerId).second; });

    ScorePage page;
    page.playerCount = static_cast<std::int32_t>(std::min<std::size_t>(scores.size(), INT32_MAX));
    const auto own = std::ranges::find(scores, playerId, &StoredScore::playerId);
    const std::size_t ownIndex = static_cast<std::size_t>(own - scores.begin());
    // An empty id means no player, even if a stored score has an empty id as well.
    if (own != scores.end() && !playerId.empty()) page.player = Ranked(*own, ownIndex);

    // Rows may be fewer than asked for, and 0 on an empty board.
    const std::size_t rows = std::min<std::size_t>(static_cast<std::size_t>(std::clamp(rowCount, 1, kMostRowsPerPage)), scores.size());
    std::size_t first = 0;
    // Having page.player means the board has at least one row, so rows - 1 cannot wrap below zero.
    if (start == PageStart::PlayerCentered && page.player) {
        const std::size_t before = (rows - 1) / 2;
        // With 20 players and 5 rows, index 10 starts the page at 8. Index 19 would start it at
        // 17, so it is held at 15 to keep the page full; the inner min stops index 1 from going
        // below 0.
        first = std::min(ownIndex - std::min(ownIndex, before), scores.size() - rows);
    }
    for (std::size_t index = first; index < first + rows; ++index) page.rows.push_back(Ranked(scores[index], index));
    return page;
}

}  // namespace sdk
