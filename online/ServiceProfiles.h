#pragma once

#include <map>
#include <string>
#include <vector>

#include "online/Leaderboards.h"
#include "sdk/gameservice/ServiceRecords.h"

namespace orchard {

/// A game-service score as an entry of a page.
[[nodiscard]] std::shared_ptr<const LeaderboardElement> ElementOf(const sdk::LeaderboardScore& score);
/// Copies a score's player fields (id, rank, value and its text) into the page's own.
void TakePlayerScore(const sdk::LeaderboardScore& score, LeaderboardData& page);

/// Every profile a backend has loaded in the run, by player id; a newer one replaces the older.
class ProfileBook {
public:
    void Store(const std::vector<sdk::PlayerProfile>& profiles);
    /// Every profile stored, in id order.
    [[nodiscard]] std::vector<UserProfile> All() const;
    [[nodiscard]] std::size_t Size() const { return profiles_.size(); }

private:
    std::map<std::string, UserProfile> profiles_;
};

}  // namespace orchard
