/*
 * Copies a page into the view and raises the update event last, so that listeners read the
 * complete new page.
 */
#include "online/LeaderboardInfo.h"

namespace orchard {

void LeaderboardInfo::SetData(const LeaderboardData& data) {
    id_ = data.Id;
    title_ = data.Title;
    userID_ = data.UserID;
    rank_ = data.Rank;
    value_ = data.Value;
    formattedValue_ = data.FormattedValue;
    scores_.assign(data.Scores.begin(), data.Scores.end());
    profile_ = data.Profile;
    onUpdate_.Invoke();
}

}  // namespace orchard
