/*
 * Converts the game service's score and profile records into the game's own leaderboard and
 * profile types.
 */
#include "online/ServiceProfiles.h"

namespace orchard {

std::shared_ptr<const LeaderboardElement> ElementOf(const sdk::LeaderboardScore& score) {
    auto element = std::make_shared<LeaderboardElement>();
    element->LeaderboardId = score.leaderboardId;
    element->UserID = score.userId;
    element->Rank = score.rank;
    element->Value = score.value;
    element->FormattedValue = score.formattedValue;
    return element;
}

// Only these four fields are written; whatever else the page holds stays.
void TakePlayerScore(const sdk::LeaderboardScore& score, LeaderboardData& page) {
    page.UserID = score.userId;
    page.Rank = score.rank;
    page.Value = score.value;
    page.FormattedValue = score.formattedValue;
}

void ProfileBook::Store(const std::vector<sdk::PlayerProfile>& profiles) {
    for (const sdk::PlayerProfile& profile : profiles) {
        // The state is carried over by its number, so both enums must give the same state the same
        // value.
        profiles_[profile.id] = UserProfile{profile.userName, profile.id, profile.isFriend, profile.image, static_cast<PlatformUserState>(profile.state)};
    }
}

std::vector<UserProfile> ProfileBook::All() const {
    std::vector<UserProfile> all;
    all.reserve(profiles_.size());
    // The map sorts ids as text, so "10" comes before "9".
    for (const auto& [id, profile] : profiles_) all.push_back(profile);
    return all;
}

}  // namespace orchard

