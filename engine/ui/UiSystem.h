#pragma once

#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class Button;
class Canvas;
class Graphics;
class Image;
class Input;
class Object;

/// The user interface's side of a frame: draws every canvas over the world, and routes the first
/// touch to the interface: what it is over, which button it presses and clicks, and which element
/// is selected. The game asks `IsPointerOverUi` to leave such touches alone.
class UiSystem {
public:
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    /// Engine side, after the frame's touches are known: presses, releases and clicks.
    void ProcessInput(const Input& input);
    /// Engine side: draws the canvases, lower sorting orders first, each element after its parent.
    void Draw(Graphics& graphics);

    /// Whether the first touch of this frame is over an element that catches touches.
    [[nodiscard]] bool IsPointerOverUi() const { return hovered_ != nullptr; }
    /// The topmost element that catches touches at a screen point, or nullptr.
    [[nodiscard]] const Image* HitTest(Vector2 screenPoint) const;
    /// The element last pressed, until a touch goes down elsewhere.
    [[nodiscard]] Object* SelectedObject() const { return selected_; }
    /// Forgets everything about an object that is going away.
    void Forget(const Object& object);

private:
    template <typename Visit>
    void ForEachImage(Visit visit) const;
    void SortCanvases();

    std::vector<Canvas*> canvases_;
    const Image* hovered_ = nullptr;
    Button* pressed_ = nullptr;
    Object* selected_ = nullptr;
};

}  // namespace engine
