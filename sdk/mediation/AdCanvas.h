#pragma once

#include "engine/core/Color.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace sdk {

/// Where a piece of an ad sits in its parent: pinned at `anchor` (the pivot at the same fraction
/// of the piece), offset by `position`, `size` across; or, with `fill`, covering the parent.
/// Units are those of a 1080 x 1920 canvas, as the app's own screens use.
struct AdPlace {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size;
    bool fill = false;

    /// Covering the parent.
    static AdPlace Fill() { return {{}, {}, {}, true}; }
};

/// A canvas that draws over the app at `sortingOrder`, under `parent`, hidden until shown.
engine::Canvas& AddAdCanvas(engine::Transform& parent, const char* name, int sortingOrder);
engine::RectTransform& AddAdElement(engine::Transform& parent, const char* name, const AdPlace& place);
/// A piece showing one of the built pictures under "ui/ads/"; a border makes it sliced.
engine::Image& AddAdPicture(engine::Transform& parent, const char* name, const AdPlace& place, const char* picture, float border = 0.0f);
/// A centred line of text, shrinking to fit its place, that never catches touches.
engine::Text& AddAdText(engine::Transform& parent, const char* name, const AdPlace& place, float fontSize, engine::Color color);
/// Anchors `element` to the screen's safe area as it is now.
void FitToSafeArea(engine::RectTransform& element);

}  // namespace sdk
