/*
 * Forwards the screen's resize callback to a shared game event while enabled, turning the whole
 * pixel sizes into a float vector; a resize during a disabled spell is not reported afterwards.
 */
#include "layout/ScreenSizeReporter.h"

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "framework/GameEvents.h"

namespace orchard {

void ScreenSizeReporter::OnEnable() { engine::GetScreen().OnResized().AddListener<&ScreenSizeReporter::OnResized>(this); }

void ScreenSizeReporter::OnDisable() { engine::GetScreen().OnResized().RemoveListener<&ScreenSizeReporter::OnResized>(this); }

void ScreenSizeReporter::OnResized(int width, int height) {
    screenSizeChanged_.Invoke({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace orchard
