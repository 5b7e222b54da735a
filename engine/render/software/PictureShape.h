#pragma once

#include <cstdint>

#include "engine/core/Affine2.h"
#include "engine/render/Quad.h"

namespace engine {

/// Where a quad's picture lands on the output and where each of its pixels reads the texture.
///
/// Upright quads cover the whole pixels between their rounded edges, so pieces that share an edge
/// (the slices of a panel) meet without a gap or an overlap at any scale. Turned quads are drawn
/// about their rounded centre with their turn and scale rounded to steps of half a pixel at the
/// picture's edge: nothing visible changes between steps, so a picture can be reused until its
/// quad turns or grows enough to show.
struct PictureShape {
    /// The picture's top-left output pixel and its size in pixels.
    PixelRect place;
    /// Picture coordinates (pixel centres at i + 0.5) to texture pixel coordinates.
    Affine2 texelFromPicture;
    /// Texture pixels per picture pixel along the axis that shrinks most (below 1 it enlarges).
    float texelsPerPixel = 1.0f;
    /// Pixels the picture would need at the turn that needs most (its place's own for an upright
    /// one), so storage made for one turn of a rolling fruit serves every other.
    int mostPixelsAtAnyTurn = 0;
    /// Rows likewise.
    int mostRowsAtAnyTurn = 0;
    /// The turn and scale as rounded; equal steps give equal pictures.
    std::int32_t steps[4] = {0, 0, 0, 0};

    /// Whether the picture is the texture region itself, pixel for pixel, unmirrored.
    [[nodiscard]] bool IsOneToOne(const Rect& source) const;
};

/// The shape of `quad`'s picture; an empty place when it covers no pixel.
[[nodiscard]] PictureShape ShapeOf(const Quad& quad);

}  // namespace engine
