#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orchard {

/// A finished game's score that the leaderboard has not taken yet (its report failed, or was made
/// signed out or offline), kept in the device's store until a report after a later sign-in
/// takes it. A board keeps each player's best, so only the best score waiting needs keeping.
struct PendingScore {
    /// The device's key for it.
    static constexpr const char* kStoreKey = "PendingLeaderboardScore";

    std::string leaderboardId;
    std::int64_t score = 0;

    friend bool operator==(const PendingScore&, const PendingScore&) = default;

    /// The score waiting, if any; a stored value that is not one is dropped with a warning.
    [[nodiscard]] static std::optional<PendingScore> Read();
    /// Keeps `score` unless one at least as good waits for the same board (one for another board
    /// gives way to it).
    static void Keep(const std::string& leaderboardId, std::int64_t score);
    /// A report of `score` reached the board: a waiting score it matches or beats is done.
    static void Settle(const std::string& leaderboardId, std::int64_t score);
};

}  // namespace orchard
