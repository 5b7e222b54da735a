#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsClick()) onClick_.Invoke();
}

}  // namespace engine
