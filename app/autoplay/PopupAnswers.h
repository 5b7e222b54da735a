#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "engine/core/Vector.h"

namespace orchard {

class GameManager;

/// What the built-in player does when the game asks it something: the screen point it taps, as a
/// player would, for whatever is open. A full-screen ad it watches to its end and closes; on the
/// last chance it watches the video now and then; at the game over it reads its score, claims
/// free coins once in a while and then starts again; every message it confirms; during the last
/// chance it picks the fruit nearest the deadline. Nothing when nothing asks, or while something
/// loads.
class PopupAnswers {
public:
    static constexpr float kWatchChance = 0.5f;
    static constexpr float kClaimChance = 0.5f;
    /// Seconds past a rewarded ad's length before its close is tapped, as a person would.
    static constexpr double kAdPatience = 0.5;
    /// Seconds the player looks at its score on the game-over popup before it answers.
    static constexpr double kGameoverReading = 2.5;

    /// The point to tap now, in screen pixels from the lower-left, `now` seconds of real time
    /// into the run.
    [[nodiscard]] std::optional<engine::Vector2> Choose(engine::Random& random, const GameManager* game, double now);

private:
    // When the full-screen ad on the screen was first seen; negative while there is none.
    double adSeenAt_ = -1.0;
    // When the game-over popup on the screen was first seen; negative while there is none. Its
    // coins are claimed at most once per showing.
    double gameoverSeenAt_ = -1.0;
    bool gameoverAnswered_ = false;
};

}  // namespace orchard
