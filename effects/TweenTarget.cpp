/*
 * Records an element's poses as keyframes in time order and replays them in a task that blends one
 * neighbouring pair after another, turning each angle the short way round. The group class passes
 * every operation on to the targets its last search found, so the search has to come before the
 * other calls. Each target plays in a task of its own, with its own copy of the keyframes.
 */
#include "effects/TweenTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

namespace orchard {

namespace {

/// Whichever of `b`, `b` + 360 and `b` - 360 lies closest to `a`; the first on a tie.
float NearestEquivalent(float a, float b) {
    float best = b;
    // From 350 to 10 the candidates are 370 and -350; 370 is only 20 away, so the blend turns
    // forward through 360 instead of back through 340 degrees.
    for (const float candidate : {b + 360.0f, b - 360.0f}) {
        if (std::abs(candidate - a) < std::abs(best - a)) best = candidate;
    }
    return best;
}

}  // namespace

void TweenTarget::Initialize() {
    if (keyframes_.empty()) return;
    const TweenKeyframe& first = keyframes_.front();
    GetTransform().SetLocalPosition(first.Position);
    GetTransform().SetLocalEulerAngles(first.Rotation);
    GetTransform().SetLocalScale(first.Scale);
}

void TweenTarget::Capture(float time, bool lerp) {
    const engine::Transform& transform = GetTransform();
    keyframes_.push_back({this, time, lerp, transform.LocalPosition(), transform.LocalEulerAngles(), transform.LocalScale()});
    // Stable, so poses captured at the same time keep the order of their capture.
    std::stable_sort(keyframes_.begin(), keyframes_.end(), [](const TweenKeyframe& a, const TweenKeyframe& b) { return a.Time < b.Time; });
}

void TweenTarget::DoTween(float duration) {
    // A running play reads this field on each pass of its outer loop, so a later call also moves
    // the point at which that play ends.
    duration_ = duration;
    StartTask(Co_Play());
}

void TweenTarget::ApplyBlend(const TweenKeyframe& from, const TweenKeyframe& to, float t) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(engine::Lerp(from.Position, to.Position, t));
    const engine::Vector3 turn{from.Rotation.x + t * (NearestEquivalent(from.Rotation.x, to.Rotation.x) - from.Rotation.x),
                               from.Rotation.y + t * (NearestEquivalent(from.Rotation.y, to.Rotation.y) - from.Rotation.y),
                               from.Rotation.z + t * (NearestEquivalent(from.Rotation.z, to.Rotation.z) - from.Rotation.z)};
    transform.SetLocalEulerAngles(turn);
    transform.SetLocalScale(engine::Lerp(from.Scale, to.Scale, t));
}

engine::Task TweenTarget::Co_Play() {
    // A blend needs a pair, so a single pose plays nothing.
    if (keyframes_.size() < 2) co_return;
    // A copy: a capture during the play must not move the poses under it.
    const std::vector<TweenKeyframe> queue = keyframes_;
    std::size_t current = 0;
    // Start and span come from the first two keyframes and serve every later pair; the later
    // keyframes' times only order the poses.
    const float start = queue[0].GetStartTime(duration_);
    // With times 0.2 and 0.5 and a duration of 2 seconds, the start is 0.4 and the span 0.6.
    const float span = queue[0].GetDuration(queue[1], duration_);
    const float step = engine::GetTime().FixedDeltaTime();
    float playClock = 0.0f;
    for (;;) {
        // Grows once per pass of this outer loop, not during the blend further down.
        playClock += step;
        // The last keyframe has no partner, so the play is over when it becomes the current one.
        if (playClock > duration_ || current + 1 >= queue.size()) co_return;
        if (playClock < start) {
            co_await engine::NextFrame();
            continue;
        }
        float pairClock = step;
        while (pairClock <= span) {
            // A pair not marked for blending still waits out its span, with the element left as it
            // is.
            if (queue[current].Lerp) ApplyBlend(queue[current], queue[current + 1], std::clamp(span > 0.0f ? pairClock / span : 1.0f, 0.0f, 1.0f));
            co_await engine::NextFrame();
            pairClock += step;
        }
        ++current;
        co_await engine::NextFrame();
    }
}

void CapturedTween::FindTargets() {
    // Emptied first, so a repeated search does not keep targets from the one before.
    targets_.clear();
    GetObject().GetComponentsInChildren(targets_);
}

void CapturedTween::Initialize() {
    // The list holds bare pointers, so after a target is destroyed the search must run again
    // before this or the calls below.
    for (TweenTarget* target : targets_) target->Initialize();
}

void CapturedTween::Capture() {
    for (TweenTarget* target : targets_) target->Capture(captureTime_, lerp_);
}

void CapturedTween::DoTween() {
    for (TweenTarget* target : targets_) target->DoTween(duration_);
}

}  // namespace orchard
