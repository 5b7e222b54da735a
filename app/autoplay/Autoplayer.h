#pragma once

#include "engine/core/Component.h"
#include "app/autoplay/PopupAnswers.h"
#include "engine/core/Random.h"

namespace engine {
class Task;
}

namespace orchard {

class GameManager;

/// A built-in player for demos and long runs: it looks at the box, picks where the held fruit
/// should land (on a fruit of its own kind if it can, low in the box, away from the deadline),
/// then touches the screen, slides to that spot and lets go, pausing between drops like a
/// person would. It plays only through injected touches, as a finger would. It aims at the
/// game's aim steps, which a touch reaches however the screen's pixels round it, so a seed plays
/// the same game at every screen size. What the game asks it (the last chance, the game over,
/// its messages) it answers by tapping, on real time as the game is paused meanwhile
/// (`PopupAnswers`), so long runs play many whole games.
class Autoplayer : public engine::Component {
public:
    static constexpr float kShortestThought = 0.3f;
    static constexpr float kLongestThought = 1.0f;
    static constexpr int kSlideFrames = 12;
    static constexpr int kFingerId = 7;

    /// `seed` drives the player's own choices, apart from the game's random numbers.
    explicit Autoplayer(std::uint64_t seed) : random_(seed) {}

protected:
    void Start() override;

private:
    engine::Task Co_Play();
    engine::Task Co_Answer();
    /// The world x, an aim step, where the held fruit should be dropped.
    [[nodiscard]] float ChooseDropX(const GameManager& game);

    engine::Random random_;
    PopupAnswers answers_;
    // A drop's slide holds the finger; an answer waits for it to come up.
    bool fingerDown_ = false;
};

}  // namespace orchard
