#pragma once

#include <memory>

#include "bench/ScreenSize.h"
#include "engine/Engine.h"
#include "gameplay/DesignerData.h"
#include "tests/common/TemporaryFolder.h"

namespace orchard {
class Autoplayer;
class GameManager;
}  // namespace orchard

namespace orchard::bench {

/// The game scene on a headless engine of its own at one screen size, its box filled with rows of
/// small fruit and settled while the built-in player plays on: the full box that the figures of
/// play are taken on. Only one engine runs at a time, so only one of these lives at a time.
class FullGameBox {
public:
    /// Fills and settles the box with drawing off; throws `Failure` when the engine cannot start.
    /// Nothing else throws here: the scenes must go before the designer data they refer to.
    explicit FullGameBox(ScreenSize size);
    FullGameBox(const FullGameBox&) = delete;
    FullGameBox& operator=(const FullGameBox&) = delete;
    ~FullGameBox();

    [[nodiscard]] engine::Engine& Engine() { return *engine_; }
    [[nodiscard]] GameManager& Game() const;
    [[nodiscard]] const DesignerData& Data() const { return data_; }
    /// Whether the built-in player goes on dropping fruit.
    void SetPlaying(bool playing);
    /// Throws `Failure` when a game was lost: the box overflowed, and the frames measured a game
    /// over instead of play.
    void CheckNoGameLost() const;

private:
    testing::TemporaryFolder dataFolder_;
    std::unique_ptr<engine::Engine> engine_;
    DesignerData data_;
    Autoplayer* player_ = nullptr;
};

}  // namespace orchard::bench
