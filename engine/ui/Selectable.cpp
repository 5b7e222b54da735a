/*
 * Tracks through the pointer hooks whether a touch is down on the element and still over it, and
 * turns that, together with the interactable flag, into a tint on the target graphic. Changes go
 * through ApplyLook, which picks the tint afresh from the flags; OnDisable only clears them, and
 * OnEnable applies the look again.
 */
#include "engine/ui/Selectable.h"

#include "engine/Services.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ApplyLook();
}

void Selectable::SetColors(Color normal, Color pressed, Color disabled) {
    normal_ = normal;
    pressedColor_ = pressed;
    disabled_ = disabled;
    ApplyLook();
}

Graphic* Selectable::TargetGraphic() const { return targetGraphic_ ? targetGraphic_ : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic would otherwise keep the last tint it was given.
    if (Graphic* previous = TargetGraphic(); previous && previous != graphic) previous->SetStateTint(Color::White());
    targetGraphic_ = graphic;
    ApplyLook();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    pointerInside_ = true;
    ApplyLook();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    // pointerDown_ stays set, so sliding back onto the element shows it pressed again.
    pointerInside_ = false;
    ApplyLook();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // A press that begins while not interactable is not remembered, so becoming interactable under
    // the finger does not show as pressed.
    if (!interactable_) return;
    pointerDown_ = true;
    GetUi().SetSelected(this);
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pointerDown_ = false;
    ApplyLook();
}

void Selectable::OnDisable() {
    // A disabled component hears no up or exit, so both flags are reset here.
    pointerDown_ = false;
    pointerInside_ = false;
    GetUi().Forget(*this);
}

void Selectable::ApplyLook() {
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr) return;
    graphic->SetStateTint(!interactable_ ? disabled_ : (IsPressed() ? pressedColor_ : normal_));
}

}  // namespace engine
