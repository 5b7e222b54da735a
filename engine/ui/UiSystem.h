#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class Canvas;
class Component;
class Graphics;
class Graphic;
class Input;
class Object;

/// The user interface's side of a frame: draws every canvas over the world, clipped by the masks
/// above each element, and routes the first touch to the interface: what it is over, which
/// handlers it presses, clicks and drags, and which element is selected. The game asks
/// `IsPointerOverUi` to leave such touches alone.
class UiSystem {
public:
    /// A drag starts once a touch moved this fraction of the screen's shorter side from where it
    /// went down: about Android's touch slop of 8 dp on a phone some 400 dp wide, so a tap's
    /// wobble stays a tap on any density.
    static constexpr float kDragThresholdFraction = 0.02f;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    /// Engine side, after the frame's touches are known: presses, releases, clicks and drags.
    void ProcessInput(const Input& input);
    /// Engine side: draws the canvases, lower sorting orders first, each element after its parent.
    void Draw(Graphics& graphics);

    /// Whether the first touch of this frame is over an element that catches touches, or went
    /// down on one and has not come up before this frame.
    [[nodiscard]] bool IsPointerOverUi() const { return router_.IsPointerOverUi(); }
    /// The topmost element that catches touches at a screen point, masks applied, or nullptr.
    [[nodiscard]] const Graphic* HitTest(Vector2 screenPoint) const;
    /// The element last pressed, until a touch goes down elsewhere.
    [[nodiscard]] Object* SelectedObject() const { return router_.SelectedObject(); }
    /// Engine side: a selectable takes the selection (nullptr clears it).
    void SetSelected(Component* selectable) { router_.SetSelected(selectable); }
    /// In screen pixels.
    [[nodiscard]] float DragThreshold() const;
    /// Forgets everything about a component that is going away.
    void Forget(const Component& component) { router_.Forget(component); }

private:
    /// Calls `visit(graphic, clip)` for every live graphic in drawing order, with the screen
    /// rectangle its masks leave it (nullopt: unclipped).
    template <typename Visit>
    void ForEachGraphic(Visit visit) const;
    void SortCanvases();

    std::vector<Canvas*> canvases_;
    PointerRouter router_;
};

}  // namespace engine
