/*
 * Works out an element's rectangle and its map to screen pixels from its direct parent, which asks
 * its own parent in turn, up to a canvas. LocalRect gives the size around the pivot, ToScreen
 * places that pivot in the parent, and the hit test and the bounds are built on these two. Results
 * are not stored here, so a layout change higher up shows in the next query.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Only x and y hold the anchored position; the depth in z is carried over.
    const Vector3 local = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, position.y, local.z});
}

void RectTransform::ParentFrame(Rect& rect, Affine2& toScreen) const {
    const Transform* parent = GetTransform().Parent();
    if (parent != nullptr) {
        // Asked before the canvas, so a parent that has both components supplies its own layout
        // rectangle.
        if (const auto* parentRect = parent->GetObject().GetComponent<RectTransform>()) {
            rect = parentRect->LocalRect();
            toScreen = parentRect->ToScreen();
            return;
        }
        if (const auto* canvas = parent->GetObject().GetComponent<Canvas>()) {
            rect = canvas->CanvasRect();
            toScreen = canvas->ToScreen();
            return;
        }
    }
    // The search does not go past the direct parent; with neither component there, the defaults
    // stand in.
    rect = {};
    toScreen = {};
}

Rect RectTransform::LocalRect() const {
    Rect parent;
    Affine2 unused;
    ParentFrame(parent, unused);
    // The size delta is added to the span between the anchors: in a parent 400 wide, anchors 0 and
    // 1 with a delta of -20 give 380. Equal anchors leave the delta as the whole size.
    const float width = parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float height = parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * width, -pivot_.y * height, width, height};
}

Affine2 RectTransform::ToScreen() const {
    Rect parent;
    Affine2 parentToScreen;
    ParentFrame(parent, parentToScreen);
    // The pivot sits between the anchors at the pivot's fraction, moved by the anchored position.
    const Vector2 anchorLow{parent.x + parent.width * anchorMin_.x, parent.y + parent.height * anchorMin_.y};
    const Vector2 anchorHigh{parent.x + parent.width * anchorMax_.x, parent.y + parent.height * anchorMax_.y};
    // With anchors at -100 and 100, a pivot of 0.5 and an anchored x of 10, the pivot lands at 10
    // in the parent's space.
    const Vector2 pivotAt{anchorLow.x + (anchorHigh.x - anchorLow.x) * pivot_.x + AnchoredPosition().x,
                          anchorLow.y + (anchorHigh.y - anchorLow.y) * pivot_.y + AnchoredPosition().y};
    const Vector3 scale = GetTransform().LocalScale();
    return parentToScreen.Then(Affine2::FromPose(pivotAt, GetTransform().LocalEulerAngles().z, {scale.x, scale.y}));
}

Vector2 RectTransform::ScreenCentre() const {
    const Rect rect = LocalRect();
    return ToScreen().Apply({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const { return ToScreen().Inverse().Apply(screenPoint); }

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // Testing in the element's own space keeps the check exact for a turned element, where the
    // upright screen box would be too large. Points on the edges count as inside.
    const Vector2 local = ScreenToLocal(screenPoint);
    const Rect rect = LocalRect();
    return local.x >= rect.x && local.x <= rect.x + rect.width && local.y >= rect.y && local.y <= rect.y + rect.height;
}

Rect RectTransform::ScreenBounds() const { return BoundsUnder(ToScreen()); }

// Going through the screen lets the two elements sit in different branches of the tree.
Rect RectTransform::BoundsIn(const RectTransform& other) const { return BoundsUnder(other.ToScreen().Inverse().Then(ToScreen())); }

Rect RectTransform::BoundsUnder(const Affine2& map) const {
    const Rect rect = LocalRect();
    // All four corners are needed because a turn can make any of them the outermost: a square of
    // 100 turned by 45 degrees needs a box about 141 wide.
    const Vector2 corners[] = {map.Apply({rect.x, rect.y}), map.Apply({rect.x + rect.width, rect.y}),
                               map.Apply({rect.x, rect.y + rect.height}), map.Apply({rect.x + rect.width, rect.y + rect.height})};
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
