#pragma once

#include "engine/ui/PointerHandlers.h"

namespace engine {

class Component;
class Graphic;
class Object;
struct Touch;

/// Follows the first touch from the moment it goes down until it comes up and tells the pointer
/// and drag handlers under it what happens: enter and exit, down, up and click, and a drag once it
/// moves past the drag threshold, which takes the touch from the press below so that nothing is
/// clicked at the end of a scroll.
class PointerRouter {
public:
    /// The first touch of this frame (nullptr when there is none) and the element under it.
    void Route(const Touch* touch, const Graphic* hit, float dragThreshold);

    /// Whether the touch is over an element, or went down on one and is still held (or came up
    /// this frame): the interface keeps such a touch to itself.
    [[nodiscard]] bool IsPointerOverUi() const { return hovered_ != nullptr || startedOnUi_; }
    [[nodiscard]] const Graphic* Hovered() const { return hovered_; }
    [[nodiscard]] Object* SelectedObject() const;
    /// The selectable whose element stays selected until a touch goes down elsewhere.
    void SetSelected(Component* selectable) { selected_ = selectable; }
    void Forget(const Component& component);

private:
    void Press(const PointerEvent& event, const Touch& touch);
    void UpdateEntered(const PointerEvent& event);
    void Drag(const PointerEvent& event, float dragThreshold);
    void Release(const PointerEvent& event, bool mayClick);

    const Graphic* hovered_ = nullptr;
    Component* entered_ = nullptr;
    Component* pressTarget_ = nullptr;
    Component* dragTarget_ = nullptr;
    Component* selected_ = nullptr;
    Vector2 pressPosition_;
    int fingerId_ = 0;
    bool down_ = false;
    bool dragging_ = false;
    bool startedOnUi_ = false;
};

}  // namespace engine
