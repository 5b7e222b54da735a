/*
 * Derives one uniform scale from the screen size and the reference resolution; the canvas
 * rectangle, the screen transform and the pixel conversion all rest on it. The scale is worked out
 * anew on each call, so no stored value can go stale. A canvas registers with the UI system when
 * enabled and leaves it when disabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFactor() const {
    const Screen& screen = GetScreen();
    // A size of zero has no usable ratio or logarithm; 1 keeps the callers' divisions by the scale
    // finite.
    if (screen.Width() <= 0 || screen.Height() <= 0 || referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
    if (matchMode_ == ScreenMatchMode::Expand) {
        return std::min(static_cast<float>(screen.Width()) / referenceResolution_.x, static_cast<float>(screen.Height()) / referenceResolution_.y);
    }
    // Blended in log space, so halfway between two ratios is their geometric mean.
    const float byWidth = std::log2(static_cast<float>(screen.Width()) / referenceResolution_.x);
    const float byHeight = std::log2(static_cast<float>(screen.Height()) / referenceResolution_.y);
    // With ratios 1 by width and 2 by height, a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

Rect Canvas::CanvasRect() const {
    const float scale = ScaleFactor();
    return {0.0f, 0.0f, static_cast<float>(GetScreen().Width()) / scale, static_cast<float>(GetScreen().Height()) / scale};
}

Affine2 Canvas::ToScreen() const {
    const float scale = ScaleFactor();
    return {scale, 0.0f, 0.0f, scale, 0.0f, 0.0f};
}

float ScreenPixelsToCanvasUnits(const Component& element, float pixels) {
    const auto* canvas = element.GetObject().GetComponentInParent<Canvas>();
    return canvas ? pixels / canvas->ScaleFactor() : pixels;
}

void Canvas::OnEnable() { GetUi().Register(*this); }

void Canvas::OnDisable() { GetUi().Unregister(*this); }

}  // namespace engine
