#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

/// The root of a screen-space user interface laid out for a reference resolution: it scales to
/// the screen by matching its width, its height or a blend of both, so a layout made for one
/// phone fits others. Canvases draw over the world, lower sorting orders first.
class Canvas : public Component {
public:
    enum class ScreenMatchMode {
        /// Scales by the width, the height or a blend of both (see MatchWidthOrHeight).
        MatchWidthOrHeight,
        /// Scales so the whole reference resolution fits: the canvas only ever grows past it,
        /// taller on narrow screens and wider on wide ones.
        Expand
    };

    [[nodiscard]] Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    [[nodiscard]] ScreenMatchMode MatchMode() const { return matchMode_; }
    void SetMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    /// 0 matches the width, 1 the height; between, a blend of the two.
    [[nodiscard]] float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// Screen pixels per canvas unit.
    [[nodiscard]] float ScaleFactor() const;
    /// The canvas in its own units, from its lower-left corner.
    [[nodiscard]] Rect CanvasRect() const;
    /// From canvas units to screen pixels.
    [[nodiscard]] Affine2 ToScreen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.5f;
    int sortingOrder_ = 0;
};

/// Screen pixels in the units of the canvas that `element` is drawn on (unchanged off a canvas).
[[nodiscard]] float ScreenPixelsToCanvasUnits(const Component& element, float pixels);

}  // namespace engine
