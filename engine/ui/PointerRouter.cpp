/*
 * Turns one touch per frame, and the graphic under it, into calls on handler components. Route
 * lets go of a touch that was replaced, starts a press on Began, refreshes the entered handler,
 * and then passes the phase on to Drag or Release. The press and drag targets are looked up once,
 * when the touch goes down, while the entered handler is looked up again as the held touch moves.
 * A hook may call Forget in the middle of all this, so state is changed before a call goes out and
 * read again after it.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

/// The nearest live component implementing `Handler` from `object` up its parents.
template <typename Handler>
Component* FindHandler(const Object& object) {
    for (const Transform* node = &object.GetTransform(); node != nullptr; node = node->Parent()) {
        // Only the destroyed object is passed over; the walk still goes on to its parents.
        if (node->GetObject().IsDestroyed()) continue;
        for (const auto& component : node->GetObject().Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return component.get();
        }
    }
    return nullptr;
}

// A handler may disable or destroy components inside its call; memory lasts until the frame ends,
// so a component held across a call only needs to be asked whether it is still live.
bool IsLive(const Component* component) {
    return component != nullptr && component->IsActiveAndEnabled() && !component->GetObject().IsDestroyed();
}

template <typename Handler>
void Send(Component* target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // The cast is not checked because each target was found by FindHandler for the same Handler
    // type. IsLive also turns a null target into no call.
    if (IsLive(target)) (dynamic_cast<Handler*>(target)->*hook)(event);
}

}  // namespace

void PointerRouter::Route(const Touch* touch, const Graphic* hit, float dragThreshold) {
    // Cleared one call after the release, so IsPointerOverUi still holds during the frame in which
    // the touch came up.
    if (!down_) startedOnUi_ = false;
    hovered_ = touch ? hit : nullptr;
    if (touch == nullptr) return;
    const PointerEvent event{touch->position, touch->deltaPosition, down_ ? pressPosition_ : touch->position};
    // Another finger or a fresh Began means the followed touch is gone, so its handlers get their
    // up and exit, without a click, before a new press starts.
    if (down_ && (touch->fingerId != fingerId_ || touch->phase == TouchPhase::Began)) Release(event, false);
    if (touch->phase == TouchPhase::Began) Press(event, *touch);
    // A touch is followed only from its Began; a finger that was already down when the followed
    // one went away is ignored.
    if (!down_) return;
    // Runs before the phase is handled, so a finger that slid off a button and lifted in the same
    // frame has already left it when Release decides about the click.
    UpdateEntered(event);
    switch (touch->phase) {
        case TouchPhase::Moved:
            Drag(event, dragThreshold);
            break;
        case TouchPhase::Ended:
            Release(event, true);
            break;
        case TouchPhase::Canceled:
            Release(event, false);
            break;
        case TouchPhase::Began:
        case TouchPhase::Stationary:
            break;
    }
}

void PointerRouter::Press(const PointerEvent& event, const Touch& touch) {
    down_ = true;
    dragging_ = false;
    fingerId_ = touch.fingerId;
    pressPosition_ = touch.position;
    startedOnUi_ = hovered_ != nullptr;
    // A touch anywhere ends the selection; the selectable it lands on takes it again.
    selected_ = nullptr;
    // Enter goes out before down, and the targets are looked up afterwards, so a handler disabled
    // by its own enter is not picked.
    UpdateEntered(event);
    pressTarget_ = hovered_ ? FindHandler<PointerHandler>(hovered_->GetObject()) : nullptr;
    dragTarget_ = hovered_ ? FindHandler<DragHandler>(hovered_->GetObject()) : nullptr;
    Send(pressTarget_, &PointerHandler::OnPointerDown, event);
    Send(dragTarget_, &DragHandler::OnInitializePotentialDrag, event);
}

void PointerRouter::UpdateEntered(const PointerEvent& event) {
    Component* under = hovered_ ? FindHandler<PointerHandler>(hovered_->GetObject()) : nullptr;
    if (under == entered_) return;
    Component* left = entered_;
    entered_ = under;
    Send(left, &PointerHandler::OnPointerExit, event);
    // The exit hook may have disabled the new component, whose Forget then cleared entered_; in
    // that case no enter is sent.
    if (entered_ == under) Send(under, &PointerHandler::OnPointerEnter, event);
}

void PointerRouter::Drag(const PointerEvent& event, float dragThreshold) {
    if (!dragging_) {
        // Measured in a straight line from the press, not along the path: with a threshold of 10,
        // a move of (6, 8) is just enough.
        if (dragTarget_ == nullptr || (event.position - pressPosition_).Length() < dragThreshold) return;
        dragging_ = true;
        Send(dragTarget_, &DragHandler::OnBeginDrag, event);
        // Read after OnBeginDrag, which may have cleared it. With pressTarget_ null, the later
        // Release has nothing to click.
        if (Component* press = pressTarget_; press != dragTarget_) {
            pressTarget_ = nullptr;
            Send(press, &PointerHandler::OnPointerUp, event);
        }
    }
    Send(dragTarget_, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(const PointerEvent& event, bool mayClick) {
    // The targets are copied and the members cleared first, so the hooks below already find the
    // router idle.
    Component* press = pressTarget_;
    Component* drag = dragging_ ? dragTarget_ : nullptr;
    pressTarget_ = nullptr;
    dragTarget_ = nullptr;
    dragging_ = false;
    down_ = false;
    Send(press, &PointerHandler::OnPointerUp, event);
    if (mayClick && press != nullptr && press == entered_) Send(press, &PointerHandler::OnPointerClick, event);
    Send(drag, &DragHandler::OnEndDrag, event);
    Component* left = entered_;
    entered_ = nullptr;
    Send(left, &PointerHandler::OnPointerExit, event);
}

Object* PointerRouter::SelectedObject() const { return selected_ ? &selected_->GetObject() : nullptr; }

void PointerRouter::Forget(const Component& component) {
    if (hovered_ == &component) hovered_ = nullptr;
    if (entered_ == &component) entered_ = nullptr;
    if (pressTarget_ == &component) pressTarget_ = nullptr;
    if (dragTarget_ == &component) dragTarget_ = nullptr;
    if (selected_ == &component) selected_ = nullptr;
}

}  // namespace engine
