#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "engine/core/Vector.h"

namespace orchard {

class GameManager;

/// What the built-in player does when the game asks it something: the screen point it taps, as a
/// player would, for whatever is open. On the last chance it watches the video now and then; at
/// the game over it claims free coins once in a while and then starts again; every message it
/// confirms; during the last chance it picks the fruit nearest the deadline. Nothing when nothing
/// asks, or while something loads.
class PopupAnswers {
public:
    static constexpr float kWatchChance = 0.5f;
    static constexpr float kClaimChance = 0.5f;

    /// The point to tap now, in screen pixels from the lower-left.
    [[nodiscard]] std::optional<engine::Vector2> Choose(engine::Random& random, const GameManager* game);

private:
    // The game-over popup shown last, so its coins are claimed at most once per showing.
    bool gameoverAnswered_ = false;
};

}  // namespace orchard
