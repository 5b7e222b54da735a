#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"

namespace engine {

class Texture;

/// A whole-pixel rectangle on the output, from its top-left corner, rows running down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] PixelRect Intersect(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const int right = std::min(x + width, other.x + other.width);
        const int bottom = std::min(y + height, other.y + other.height);
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// One textured draw, as both renderers take it: a region of a texture mapped onto the output.
struct Quad {
    const Texture* texture = nullptr;
    /// Texture pixels from the top-left.
    Rect source;
    /// Texture pixel coordinates to output pixels (from the top-left, y down); any turn, scale or
    /// mirror.
    Affine2 toDevice;
    /// Multiplies the picture's colour; its alpha is the opacity.
    Color tint;
    /// Brightens each channel towards white by its fraction (alpha unused).
    Color additional = Color::Clear();
    /// Output pixels outside it stay untouched.
    std::optional<PixelRect> clip;
    /// Who draws it frame after frame (a sprite renderer, an interface element) and which of its
    /// pieces it is (a slice, a glyph), so a renderer can keep one picture per piece; null when
    /// nothing keeps drawing it.
    const void* owner = nullptr;
    int part = 0;

    [[nodiscard]] bool Brightens() const { return additional.r > 0.0f || additional.g > 0.0f || additional.b > 0.0f; }
    friend bool operator==(const Quad&, const Quad&) = default;
};

}  // namespace engine
