#include "engine/ui/Button.h"

#include "engine/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) pressed_ = false;
    ApplyLook();
}

void Button::SetColors(Color normal, Color pressed, Color disabled) {
    normal_ = normal;
    pressedColor_ = pressed;
    disabled_ = disabled;
    ApplyLook();
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed && interactable_;
    ApplyLook();
}

void Button::Click() {
    if (interactable_ && IsActiveAndEnabled()) onClick_.Invoke();
}

void Button::OnDisable() {
    pressed_ = false;
    GetUi().Forget(GetObject());
}

void Button::ApplyLook() {
    auto* image = GetComponent<Image>();
    if (image == nullptr) return;
    image->SetColor(!interactable_ ? disabled_ : (pressed_ ? pressedColor_ : normal_));
}

}  // namespace engine
