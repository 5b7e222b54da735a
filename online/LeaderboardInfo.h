#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "online/Leaderboards.h"

namespace orchard {

/// The last page loaded for one view of the leaderboard (the daily or all-time top, or the
/// entries around the player), shared by the facade that fills it and the screens that show it.
/// It lives in memory only.
class LeaderboardInfo {
public:
    [[nodiscard]] const std::string& Id() const { return id_; }
    [[nodiscard]] const std::string& Title() const { return title_; }
    [[nodiscard]] const std::string& UserID() const { return userID_; }
    [[nodiscard]] std::int32_t Rank() const { return rank_; }
    [[nodiscard]] std::int64_t Value() const { return value_; }
    [[nodiscard]] const std::string& FormattedValue() const { return formattedValue_; }
    [[nodiscard]] const std::vector<std::shared_ptr<const LeaderboardElement>>& Scores() const { return scores_; }
    [[nodiscard]] const UserProfile& Profile() const { return profile_; }
    /// Raised after every `SetData`.
    [[nodiscard]] engine::Event<>& OnUpdate() { return onUpdate_; }

    /// Takes the page: its fields, its entries in order (shared with the page) and its profile.
    void SetData(const LeaderboardData& data);

private:
    std::string id_;
    std::string title_;
    std::string userID_;
    std::int32_t rank_ = -1;
    std::int64_t value_ = 0;
    std::string formattedValue_;
    std::vector<std::shared_ptr<const LeaderboardElement>> scores_;
    UserProfile profile_;
    engine::Event<> onUpdate_;
};

}  // namespace orchard
