#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

/// A region of a texture drawn as one picture. `region` is in texture pixels from the top-left
/// of the image; `pivot` is the anchor point as a fraction of the region from its lower-left;
/// `pixelsPerUnit` says how many texture pixels make one world unit.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect region;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    /// For sliced drawing: the widths of the edges that keep their size, in texture pixels
    /// (left, bottom, right, top).
    Vector4 border;

    /// Whether it has borders to keep when drawn sliced.
    [[nodiscard]] bool HasBorder() const { return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f; }
    /// Width and height in world units before any scaling.
    [[nodiscard]] Vector2 WorldSize() const { return {region.width / pixelsPerUnit, region.height / pixelsPerUnit}; }
};

/// The whole of `texture` as a sprite, a texel a unit, as an interface image shows a picture made
/// at run time; nullptr without a texture.
[[nodiscard]] std::shared_ptr<const Sprite> WholeTextureSprite(std::shared_ptr<const Texture> texture);

}  // namespace engine
