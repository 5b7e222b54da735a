#pragma once

#include <filesystem>

#include "engine/core/Component.h"

namespace orchard {

/// Writes a picture of every game over, for a person to look at what long runs end on: once the
/// game-over popup has slid in and rolled its score up, its frame goes to
/// `<folder>/gameover_<n>.png`, n counting the run's game overs from 1. A write that fails says
/// so in an error line and makes `AllWritten` false; no picture is taken after it, since the
/// next would fail the same way.
class GameoverShots : public engine::Component {
public:
    /// Real seconds from the popup's opening to a frame that shows it settled, its score rolled.
    static constexpr double kSettleSeconds = 1.8;

    /// Makes `folder` and the folders above it, before the run starts, so that a folder that
    /// cannot be made fails the run at once rather than at its first game over; false after one
    /// error line naming the folder and the reason.
    [[nodiscard]] static bool MakeFolder(const std::filesystem::path& folder);

    /// Pictures go into `folder`, made beforehand by `MakeFolder`.
    explicit GameoverShots(std::filesystem::path folder) : folder_(std::move(folder)) {}

    [[nodiscard]] int Taken() const { return taken_; }
    [[nodiscard]] bool AllWritten() const { return allWritten_; }

protected:
    void Update() override;

private:
    std::filesystem::path folder_;
    // When the popup on the screen was first seen open, negative while it is closed.
    double openedAt_ = -1.0;
    bool takenThisOpening_ = false;
    int taken_ = 0;
    bool allWritten_ = true;
};

}  // namespace orchard
