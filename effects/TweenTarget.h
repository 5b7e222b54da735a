#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Task;
}

namespace orchard {

class TweenTarget;

/// One captured pose of an element: where in a play it belongs (a fraction of the play's length),
/// whether the element blends from it to the next, and the local position, turn and scale.
struct TweenKeyframe {
    TweenTarget* Target = nullptr;
    float Time = 0.0f;
    bool Lerp = true;
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};

    [[nodiscard]] float GetStartTime(float duration) const { return Time * duration; }
    [[nodiscard]] float GetDuration(const TweenKeyframe& next, float duration) const { return next.Time * duration - Time * duration; }
};

/// Replays captured poses on one interface element. The designer captures poses and plays them;
/// no game code path calls these.
class TweenTarget : public engine::Component {
public:
    [[nodiscard]] const std::vector<TweenKeyframe>& Keyframes() const { return keyframes_; }
    /// Puts the element in the first keyframe's pose; nothing without keyframes.
    void Initialize();
    /// Adds the element's current pose as a keyframe at `time`, keeping the keyframes in time order.
    void Capture(float time, bool lerp);
    /// Plays the keyframes over `duration` seconds of unscaled steps; needs at least two.
    void DoTween(float duration);

private:
    engine::Task Co_Play();
    void ApplyBlend(const TweenKeyframe& from, const TweenKeyframe& to, float t);

    std::vector<TweenKeyframe> keyframes_;
    float duration_ = 0.0f;
};

/// Drives every interface target below it together.
class CapturedTween : public engine::Component {
public:
    CapturedTween(float duration, float captureTime, bool lerp) : duration_(duration), captureTime_(captureTime), lerp_(lerp) {}

    /// Takes every active target on this object and below it, in hierarchy order.
    void FindTargets();
    void Initialize();
    void Capture();
    void DoTween();
    [[nodiscard]] const std::vector<TweenTarget*>& Targets() const { return targets_; }

private:
    std::vector<TweenTarget*> targets_;
    float duration_;
    float captureTime_;
    bool lerp_;
};

}  // namespace orchard
