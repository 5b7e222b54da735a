#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/gameservice/ServiceRecords.h"

namespace sdk {

/// The spans a leaderboard keeps, numbered as the game services number them. Each starts over on
/// the service's clock in UTC: the daily span at midnight, the weekly one on Monday at midnight;
/// the all-time span never does.
enum class TimeSpan : std::int32_t { Daily = 1, Weekly = 2, AllTime = 3 };

/// Where a page of scores starts: at the top, or around the signed-in player.
enum class PageStart : std::int32_t { Top = 1, PlayerCentered = 2 };

/// The most rows one page holds, as the game services allow.
inline constexpr int kMostRowsPerPage = 25;

/// The moment, in UTC seconds since 1970, at which the span running at `utcSeconds` began (0 for
/// the all-time span). Times before 1970 or after 9999 count as those years' edges.
[[nodiscard]] std::int64_t SpanStart(TimeSpan span, std::int64_t utcSeconds);

/// A score as the service writes it in the players' locale-free way: digits in groups of three
/// with commas, a minus sign before a negative one ("12,840", "-1,000").
[[nodiscard]] std::string FormatScore(std::int64_t value);

/// One player's best in one span, as the database hands it back: anything another program wrote
/// may be there.
struct StoredScore {
    std::string playerId;
    std::string playerName;
    std::int64_t value = 0;
    /// When the best was submitted, UTC seconds.
    std::int64_t submittedAt = 0;
};

/// A ranked page. Its scores name no leaderboard, their names are cleaned for showing
/// (`CleanPlayerName`), and ranks start at 1 for the best; every row has its own rank: of equal
/// scores, the one submitted first ranks higher, then the player id decides.
struct ScorePage {
    /// The rows asked for, best first.
    std::vector<LeaderboardScore> rows;
    /// The signed-in player's own row, when the player has a score in the span.
    std::optional<LeaderboardScore> player;
    /// How many players the span ranks.
    std::int32_t playerCount = 0;
};

/// Ranks `scores` (one per player; of a player found more than once, the best is kept) and cuts
/// the page: the first `rowCount` rows from the top, or `rowCount` rows around `playerId` with the
/// player in the middle where the board leaves room (from the top when the player has no score).
/// `rowCount` is kept within 1 to `kMostRowsPerPage`.
[[nodiscard]] ScorePage RankScores(std::vector<StoredScore> scores, PageStart start, int rowCount, const std::string& playerId);

}  // namespace sdk
