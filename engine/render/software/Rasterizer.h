#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/render/software/PictureShape.h"

namespace engine {

class Texture;

/// Makes the pixels of a quad's picture from its texture: each picture pixel samples the texture
/// region bilinearly, from the halved level of it nearest the picture's size where the picture
/// shrinks it, and stays transparent where it falls outside the region. Tint, fading and
/// brightening are left to blending, so a picture serves every look. Premultiplied RGBA
/// throughout, in whole-number arithmetic.
class Rasterizer {
public:
    Rasterizer(const Texture& texture, Rect source, const PictureShape& shape);

    /// Writes `count` pixels of picture row `row`, starting at column `column`, to `out`.
    void RenderRow(int row, int column, int count, std::uint32_t* out) const;

private:

    const std::uint32_t* pixels_;
    int stride_;
    // Picture coordinates to the chosen level's texel coordinates.
    Affine2 map_;
    // The region in the level's texel coordinates, and the texels its samples may read.
    float left_, top_, right_, bottom_;
    int firstColumn_, lastColumn_, firstRow_, lastRow_;
};

}  // namespace engine
