#pragma once

#include <functional>
#include <string>
#include <vector>

#include "effects/TweenLeg.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Task;
}  // namespace engine

namespace orchard {

/// An event of a tween's timeline, fired `time` seconds after a play starts.
struct TweenEventData {
    float time = 0.0f;
    std::function<void()> tweenEvent;
};

/// A short scripted appearance of one object, such as a celebration cut-in: it shows the
/// object, moves it along straight legs and fires timed events, on unscaled time, then hides it
/// once both the movement and the events are over.
class Tween : public engine::Component {
public:
    struct Script {
        /// The animation state started on the object's animator (the first one on it or below).
        std::string animName;
        std::vector<TweenPositionData> positions;
        float eventDuration = 0.0f;
        std::vector<TweenEventData> events;
        engine::Vector2 preloadPositionOffset;
    };

    explicit Tween(Script script) : script_(std::move(script)) {}

    /// Plays with the callback, interrupt and interrupt time last given.
    void DoTween();
    /// Keeps the three for this and later plays, then plays: `interrupt` runs once per play when
    /// a leg's clock passes `interruptTime`, `callback` when the movement ends.
    void DoTween(std::function<void()> callback, std::function<void()> interrupt, float interruptTime);
    /// Shows the object off-screen for a second of game time and hides it again, so its first
    /// real play starts without a hitch.
    void Preload();

protected:
    void Awake() override;

private:
    void StartAnimation();
    engine::Task Co_Move();
    engine::Task Co_Events();
    engine::Task Co_Preload();
    void EndCheck();

    Script script_;
    engine::Animator* animator_ = nullptr;
    std::function<void()> callback_;
    TweenLegClock clock_;
    bool onPosition_ = false;
    bool onEvent_ = false;
};

}  // namespace orchard
