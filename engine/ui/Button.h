#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

/// A pressable element: tints its own image while pressed or disabled, and raises `OnClick` when
/// a touch that went down on it comes up on it.
class Button : public Component {
public:
    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    [[nodiscard]] Event<>& OnClick() { return onClick_; }
    /// The image's tints: at rest, held down, and not interactable.
    void SetColors(Color normal, Color pressed, Color disabled);

    /// Engine side: a touch went down on the button (true) or left it (false).
    void SetPressed(bool pressed);
    /// Engine side: a touch that went down on the button came up on it.
    void Click();
    [[nodiscard]] bool IsPressed() const { return pressed_; }

protected:
    void OnEnable() override { ApplyLook(); }
    void OnDisable() override;

private:
    void ApplyLook();

    Color normal_ = Color::White();
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
    bool interactable_ = true;
    bool pressed_ = false;
    Event<> onClick_;
};

}  // namespace engine
