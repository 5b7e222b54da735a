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
    const auto* canvas = GetObject().GetComponentInParent<engine::Canvas>();
    const float toCanvas = canvas ? 1.0f / canvas->ScaleFactor() : 1.0f;
    const float width = static_cast<float>(engine::GetScreen().Width()) * toCanvas;
    const float height = static_cast<float>(engine::GetScreen().Height()) * toCanvas;
    element->SetAnchoredPosition({width, 0.0f});
    element->SetSizeDelta({width, height});
}

}  // namespace orchard
