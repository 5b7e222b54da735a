/*
 * Takes a reserved bottom band off the screen's safe area in pixels and divides the rest by the
 * screen size to get the element's anchors, at the start and on later resizes while enabled.
 */
#include "layout/SafeArea.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace orchard {

engine::Rect ReserveBottom(engine::Rect area, float band) {
    // The clamp keeps the top edge in place: y 100, height 50 and a band of 80 give y 150 and
    // height 0. A negative band takes nothing.
    const float taken = std::clamp(band, 0.0f, std::max(area.height, 0.0f));
    return {area.x, area.y + taken, area.width, area.height - taken};
}

void SafeArea::Start() {
    started_ = true;
    Fit();
}

void SafeArea::OnEnable() { engine::GetScreen().OnResized().AddListener<&SafeArea::OnResized>(this); }

void SafeArea::OnDisable() { engine::GetScreen().OnResized().RemoveListener<&SafeArea::OnResized>(this); }

void SafeArea::OnResized(int, int) {
    // A resize can arrive between enabling and `Start`; it is skipped because `Start` fits to the
    // current screen anyway.
    if (started_) Fit();
}

void SafeArea::Fit() {
    const engine::Screen& screen = engine::GetScreen();
    auto* element = GetComponent<engine::RectTransform>();
    if (element == nullptr || screen.Width() <= 0 || screen.Height() <= 0) return;
    const engine::Rect safe = ReserveBottom(screen.SafeArea(), reservedBottom_ ? reservedBottom_() : 0.0f);
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    minAnchor_ = {safe.x / width, safe.y / height};
    maxAnchor_ = {(safe.x + safe.width) / width, (safe.y + safe.height) / height};
    element->SetAnchors(minAnchor_, maxAnchor_);
}

}  // namespace orchard
