#pragma once

#include "engine/core/Vector.h"

namespace engine {

/// What a pointer handler hears about the touch the interface follows. Positions are screen
/// pixels from the lower-left.
struct PointerEvent {
    Vector2 position;
    /// Movement since the touch's last event.
    Vector2 delta;
    /// Where the touch went down.
    Vector2 pressPosition;
};

/// A component that reacts to the touch on its element or on an element below it: the interface
/// sends each event to the nearest enabled handler from the touched element up its parents.
/// Handlers ask `GetUi().Forget(*this)` when they are disabled, so the routing lets go of them.
class PointerHandler {
public:
    /// The touch came over the element (or went down on it), and left it (or came up).
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The touch that went down here came up, or was taken over by a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The touch that went down here came up here without dragging anything.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A component that follows a touch moving past the drag threshold (a scroll view). Starting a
/// drag takes the touch from a pointer handler below it, so scrolling over a button never clicks
/// it.
class DragHandler {
public:
    /// A touch went down on the element: a drag may follow (a scroll view stops coasting).
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
