#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace orchard {

/// The cat over the box, which the game controller carries along with the aim, idles there: it
/// turns its head and eyes the way the aim moves and keeps looking there a moment after the aim
/// rests, flicks its tail now and then over a slow sway, and blinks, now and then twice. All of it
/// runs on game time, so the cat stands still with the rest of the box while the game is paused.
class CatIdle : public engine::Component {
public:
    /// The parts of the cat it moves, each a child of the cat's object.
    struct Parts {
        /// Turns about the neck.
        engine::Transform* head = nullptr;
        /// On the head; slides sideways with the gaze and shuts to blink.
        engine::SpriteRenderer* eyes = nullptr;
        std::shared_ptr<const engine::Sprite> eyesOpen;
        std::shared_ptr<const engine::Sprite> eyesShut;
        /// Turns about its root.
        engine::Transform* tail = nullptr;
    };

    /// The head's turn, degrees, and the eyes' slide, in the cat picture's units, at a full gaze.
    static constexpr float kHeadTurn = 8.0f;
    static constexpr float kEyeSlide = 0.028f;
    /// How fast the aim moves, world units a second, for the cat to look its full way there.
    static constexpr float kFullGazeSpeed = 6.0f;
    /// How long the cat keeps looking the way the aim went once it rests.
    static constexpr float kLookHold = 0.8f;
    /// How long the eyes stay shut in a blink: long enough to see on a cat this small.
    static constexpr float kBlinkSeconds = 0.16f;
    /// The swing of a tail flick, degrees.
    static constexpr float kFlickDegrees = 30.0f;
    static constexpr float kFlickSeconds = 0.7f;

    explicit CatIdle(Parts parts);

    /// Where the cat looks: -1 the full way left, 0 ahead, 1 the full way right.
    [[nodiscard]] float Gaze() const { return gaze_; }
    [[nodiscard]] bool EyesShut() const { return eyesShut_; }
    /// The tail's turn from its rest, degrees, counter-clockwise.
    [[nodiscard]] float TailAngle() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Look(float deltaTime);
    void Blink(float deltaTime);
    void SwishTail(float deltaTime);
    void ShutEyes(bool shut);

    Parts parts_;
    engine::Vector3 eyesRest_{};
    // Its own numbers, so the cat's idling never changes the fruits the game deals.
    engine::Random random_;
    float lastX_ = 0.0f;
    float gaze_ = 0.0f;
    float lookTarget_ = 0.0f;
    float lookHold_ = 0.0f;
    float clock_ = 0.0f;
    float untilBlink_ = 0.0f;
    float blinkLeft_ = 0.0f;
    bool secondBlinkDue_ = false;
    bool eyesShut_ = false;
    float untilFlick_ = 0.0f;
    /// Time into the flick under way, or below 0 between flicks.
    float flick_ = -1.0f;
};

}  // namespace orchard
