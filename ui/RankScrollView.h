#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Prefab.h"
#include "online/Leaderboards.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace orchard {

class LeaderboardInfo;
class Platform;
class RankScrollViewItem;

/// One page of the ranking popup: a span's ten best players, the first three with their medals,
/// and under them the player's own line with their place among those ten ("10+" beyond them).
/// It reads the facade's views of its span (the top and the one around the player) and its
/// profiles, and shows them again whenever a view changes while the page is up.
class RankScrollView : public engine::Component {
public:
    static constexpr int kRows = 10;
    /// The player's place when they are not among the rows.
    static constexpr const char* kBeyondRows = "10+";

    struct Setup {
        /// Holds the rows, stacked down from its top `rowPitch` apart.
        engine::Transform* content = nullptr;
        float rowPitch = 0.0f;
        /// The rows of places 1, 2 and 3, and of the places after them; each makes an object with
        /// a `RankScrollViewItem`.
        engine::Prefab rankItemGold;
        engine::Prefab rankItemSilver;
        engine::Prefab rankItemBronze;
        engine::Prefab rankItemNormal;
        /// The player's own line, part of the page.
        RankScrollViewItem* myRankItem = nullptr;
        /// Stands in for the rows while the board has no scores.
        engine::Object* noScores = nullptr;
        /// The span whose views the page shows: daily or all-time.
        LeaderboardUpdateCycle span = LeaderboardUpdateCycle::Daily;
    };

    explicit RankScrollView(Setup setup) : setup_(std::move(setup)) {}

    /// The rows made so far, by place.
    [[nodiscard]] const std::vector<RankScrollViewItem*>& Items() const { return items_; }
    [[nodiscard]] RankScrollViewItem* MyRankItem() const { return setup_.myRankItem; }
    /// Shows the span's views as they are now; the rows are made first if they are not yet.
    void UpdateData();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateItems();
    [[nodiscard]] LeaderboardInfo& Board(Platform& facade) const;
    [[nodiscard]] LeaderboardInfo& MyBoard(Platform& facade) const;

    Setup setup_;
    std::vector<RankScrollViewItem*> items_;
    bool isInitialized_ = false;
    /// The facade whose views the page listens to while it is up.
    Platform* heard_ = nullptr;
};

}  // namespace orchard
