/*
 * Moves the content behind a viewport in two ways: during a drag the pointer hooks place it from
 * the finger's position, and otherwise LateUpdate lets it coast or spring back. dragging_ decides
 * which of the two is at work, and velocity_, measured in LateUpdate while the drag lasts, is what
 * the drag hands on to the coast. Both rely on Offset to tell how far the content has left its
 * view uncovered, and both finish in MoveContent, which raises the change event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Canvas units: content closer than this to its place counts as there, so a spring back ends.
constexpr float kSettledOffset = 0.001f;
// Canvas units per second: content slower than this has stopped.
constexpr float kStoppedSpeed = 1.0f;
// Per second: how quickly the measured speed of a drag follows the finger, smoothing out a
// frame's jitter without lagging a flick.
constexpr float kDragVelocityFollow = 10.0f;
// How hard an end holds back content pulled past it; at 0.55 a pull of a whole view's size moves
// the content about a third of it.
constexpr float kRubberStiffness = 0.55f;

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The result grows with the stretch but stays below viewSize, and it keeps the sign of the
// stretch.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretch) * kRubberStiffness / viewSize + 1.0f)) * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

/// A critically damped spring from `current` to `target` that takes about `smoothTime` and never
/// overshoots: the exact solution of x'' = -2w x' - w^2 x with w = 2 / smoothTime.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smooth time of zero from dividing by zero; the spring then arrives almost
    // at once.
    const float omega = 2.0f / std::max(1e-4f, smoothTime);
    const float decay = std::exp(-omega * deltaTime);
    const float change = current - target;
    const float push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const float next = target + (change + push) * decay;
    // Speed left over from a flick can carry the step across the target; it then ends exactly
    // there, at rest.
    if ((target > current) == (next > target)) {
        velocity = 0.0f;
        return target;
    }
    return next;
}


}  // namespace

RectTransform* ScrollRect::Viewport() const { return viewport_ ? viewport_ : GetComponent<RectTransform>(); }

// Bounds, Offset, ContentPosition and MoveContent use both parts without a check, so callers must
// ask this first.
bool ScrollRect::HasParts() const { return content_ != nullptr && Viewport() != nullptr; }

void ScrollRect::Bounds(Rect& view, Rect& content) const {
    const RectTransform& viewport = *Viewport();
    view = viewport.LocalRect();
    content = content_->BoundsIn(viewport);
    const Vector2 pivot = content_->Pivot();
    // Content of 60 in a view of 100 is widened by 40: to the right with pivot 0, to the left with
    // pivot 1. Afterwards the content is at least as large as the view, so Offset can find a gap
    // on only one side of an axis.
    if (content.width < view.width) {
        content.x -= (view.width - content.width) * pivot.x;
        content.width = view.width;
    }
    if (content.height < view.height) {
        content.y -= (view.height - content.height) * pivot.y;
        content.height = view.height;
    }
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
    Rect view, content;
    Bounds(view, content);
    const auto along = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        // For a view from 0 to 100, content from 10 to 310 leaves a gap at the low end and gives
        // -10; content from -210 to 90 leaves one at the high end and gives 10.
        const float towardsMin = viewMin - contentMin;
        const float towardsMax = (viewMin + viewSize) - (contentMin + contentSize);
        if (towardsMin < -kSettledOffset) return towardsMin;
        return towardsMax > kSettledOffset ? towardsMax : 0.0f;
    };
    return {horizontal_ ? along(view.x, view.width, content.x + delta.x, content.width) : 0.0f,
            vertical_ ? along(view.y, view.height, content.y + delta.y, content.height) : 0.0f};
}

Vector2 ScrollRect::ContentPosition() const { return content_->AnchoredPosition(); }

void ScrollRect::MoveContent(Vector2 position) {
    // An unchanged position raises no event. Otherwise the content moves first, so listeners are
    // given the new normalized position.
    if (position == ContentPosition()) return;
    content_->SetAnchoredPosition(position);
    onValueChanged_.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::OnScrollingAxes(Vector2 position) const {
    const Vector2 current = ContentPosition();
    return {horizontal_ ? position.x : current.x, vertical_ ? position.y : current.y};
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!HasParts()) return {};
    Rect view, content;
    Bounds(view, content);
    const auto along = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        const float hidden = contentSize - viewSize;
        // Content that fits has no hidden length to divide by, so the answer is just one end or
        // the other.
        if (hidden <= kSettledOffset) return viewMin > contentMin ? 1.0f : 0.0f;
        // A view from 0 to 100 over content from -50 to 250 hides 200, of which 50 lie below the
        // view: 0.25.
        return (viewMin - contentMin) / hidden;
    };
    return {along(view.x, view.width, content.x, content.width), along(view.y, view.height, content.y, content.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!HasParts()) return;
    Rect view, content;
    Bounds(view, content);
    const Vector2 target{Clamp01(position.x), Clamp01(position.y)};
    const Vector2 current = ContentPosition();
    velocity_ = {};
    // The content's low end belongs at the view's low end minus the target's share of the hidden
    // length; the distance from where it is now is added to the anchored position.
    MoveContent({current.x + view.x - target.x * (content.width - view.width) - content.x,
                 current.y + view.y - target.y * (content.height - view.height) - content.y});
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!HasParts()) return;
    // The drag counts from here and not from the press, so the content does not jump by the
    // threshold distance when the drag begins.
    pointerStart_ = Viewport()->ScreenToLocal(event.position);
    contentStart_ = ContentPosition();
    previousPosition_ = contentStart_;
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !HasParts()) return;
    // Worked out from the start of the drag each time, so rubber resistance and rounding do not
    // pile up from event to event.
    Vector2 position = OnScrollingAxes(contentStart_ + (Viewport()->ScreenToLocal(event.position) - pointerStart_));
    const Vector2 offset = Offset(position - ContentPosition());
    // Adding the whole offset puts the content exactly at its end, which is the Clamped result.
    // Elastic gives part of it back: an offset of -100 in a view of 400 leaves the content about
    // 48 past the end.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // Pulled past an end, the content follows the finger less and less.
        Rect view, content;
        Bounds(view, content);
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    if (!HasParts()) return;
    const float deltaTime = GetTime().UnscaledDeltaTime();
    // The speed below is divided by this time, so a frame without any is skipped.
    if (deltaTime <= 0.0f) return;
    if (dragging_) {
        // A frame of 0.02 seconds moves the speed a fifth of the way to the newest measurement,
        // and the cap stops long frames from overshooting it. A finger held still lets the speed
        // fade, so letting go after a pause does not fling the content.
        if (inertia_) velocity_ = Lerp(velocity_, (ContentPosition() - previousPosition_) / deltaTime, std::min(1.0f, deltaTime * kDragVelocityFollow));
    } else {
        Coast(deltaTime);
    }
    previousPosition_ = ContentPosition();
}

void ScrollRect::Coast(float deltaTime) {
    const Vector2 offset = Offset({});
    if (offset == Vector2{} && velocity_ == Vector2{}) return;
    const Vector2 start = ContentPosition();
    Vector2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = At(velocity_, axis);
        float& at = At(position, axis);
        const float outside = axis == 0 ? offset.x : offset.y;
        if (movementType_ == MovementType::Elastic && outside != 0.0f) {
            const float end = at + outside;
            at = SpringTowards(at, end, speed, elasticity_, deltaTime);
            // The spring only draws nearer and nearer, so the last bit is closed here to let the
            // content come to rest.
            if (std::abs(end - at) < kSettledOffset) {
                at = end;
                speed = 0.0f;
            }
        } else if (inertia_) {
            // Raising the rate to the frame time makes the slowdown independent of the frame rate:
            // at 0.135, a speed of 1000 is down to 135 after one second, however many frames that
            // took. It would never reach zero by itself, hence the cut-off below.
            speed *= std::pow(decelerationRate_, deltaTime);
            at += speed * deltaTime;
            if (std::abs(speed) < kStoppedSpeed) speed = 0.0f;
        } else {
            speed = 0.0f;
        }
    }
    if (movementType_ == MovementType::Clamped) {
        // The content has not moved yet, so Offset is given the planned step. Only an axis that
        // hit its end loses its speed.
        const Vector2 back = Offset(position - start);
        position += back;
        if (back.x != 0.0f) velocity_.x = 0.0f;
        if (back.y != 0.0f) velocity_.y = 0.0f;
    }
    // A speed set through SetVelocity on an axis that does not scroll must not move the content.
    MoveContent(OnScrollingAxes(position));
}

void ScrollRect::OnDisable() {
    // A disabled component is not sent OnEndDrag, so the drag has to be ended here, or LateUpdate
    // would still take it as running once enabled again.
    dragging_ = false;
    velocity_ = {};
    GetUi().Forget(*this);
}

}  // namespace engine
