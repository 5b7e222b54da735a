/*
 * Pointer clicks and direct presses share one path, gated by AcceptsClick.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (AcceptsClick()) onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace engine
