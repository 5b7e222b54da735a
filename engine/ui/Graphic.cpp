/*
 * Has the UI system forget a graphic when it is disabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/Services.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::OnDisable() { GetUi().Forget(*this); }

}  // namespace engine
