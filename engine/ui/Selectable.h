#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

/// The base of every element a touch works (buttons, toggles, drop-downs): it can be made not
/// interactable, takes the selection when pressed, and tints its target graphic through the
/// graphic's state tint while it is held down under the finger or not interactable.
class Selectable : public Component, public PointerHandler {
public:
    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// The tints: at rest, held down, and not interactable.
    void SetColors(Color normal, Color pressed, Color disabled);
    /// The graphic it tints; its own element's graphic unless set.
    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    /// Held down by a touch that is still over it.
    [[nodiscard]] bool IsPressed() const { return interactable_ && pointerDown_ && pointerInside_; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnable() override { ApplyLook(); }
    void OnDisable() override;
    /// Whether a click counts: interactable and live.
    [[nodiscard]] bool AcceptsClick() const { return interactable_ && IsActiveAndEnabled(); }

private:
    void ApplyLook();

    Graphic* targetGraphic_ = nullptr;
    Color normal_ = Color::White();
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
