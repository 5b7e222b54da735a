#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

/// The layout of a user-interface element inside its parent's rectangle: anchors (fractions of
/// the parent's rectangle), a pivot (fraction of its own), a size delta and an anchored position.
/// The anchored position is kept in the transform's local position, and the transform's scale
/// and turn apply about the pivot, so anything that moves or scales a transform moves or scales
/// an element. Units are the canvas's reference units.
class RectTransform : public Component {
public:
    [[nodiscard]] Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    [[nodiscard]] Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    /// Both anchors at once; equal anchors pin the element to one point of the parent.
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    [[nodiscard]] Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    [[nodiscard]] Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    [[nodiscard]] Vector2 AnchoredPosition() const { return GetTransform().LocalPosition().XY(); }
    void SetAnchoredPosition(Vector2 position);

    /// The element's rectangle in its own space, the pivot at the origin.
    [[nodiscard]] Rect LocalRect() const;
    /// From the element's own space to screen pixels (from the lower-left).
    [[nodiscard]] Affine2 ToScreen() const;
    /// A screen point (pixels from the lower-left) in the element's own space.
    [[nodiscard]] Vector2 ScreenToLocal(Vector2 screenPoint) const;
    /// The centre of the element's rectangle on the screen.
    [[nodiscard]] Vector2 ScreenCentre() const;
    /// Whether a screen point falls inside the element's rectangle, scale and turn included.
    [[nodiscard]] bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// The upright box around the element's rectangle, in screen pixels.
    [[nodiscard]] Rect ScreenBounds() const;
    /// The upright box around the element's rectangle in the space of another element's
    /// LocalRect.
    [[nodiscard]] Rect BoundsIn(const RectTransform& other) const;

private:
    [[nodiscard]] Rect BoundsUnder(const Affine2& map) const;
    /// The parent's rectangle in the parent's own space, and its map to the screen.
    void ParentFrame(Rect& rect, Affine2& toScreen) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
