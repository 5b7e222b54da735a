#include "layout/ScreenFitter.h"

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace orchard {

void ScreenFitter::Start() {
    auto* element = GetComponent<engine::RectTransform>();
    if (element == nullptr) return;
    // The screen in the canvas's units, so the panel covers it at any scale factor.
    const float width = engine::ScreenPixelsToCanvasUnits(*this, static_cast<float>(engine::GetScreen().Width()));
    const float height = engine::ScreenPixelsToCanvasUnits(*this, static_cast<float>(engine::GetScreen().Height()));
    element->SetAnchoredPosition({width, 0.0f});
    element->SetSizeDelta({width, height});
}

}  // namespace orchard
