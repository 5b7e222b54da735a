#pragma once

#include <cstdint>

#include "engine/render/Quad.h"
#include "engine/render/software/PictureShape.h"

namespace engine {

/// Makes the pixels of a quad's picture from its texture: each picture pixel samples the texture
/// region bilinearly (several times where the picture shrinks it), is tinted and brightened, and
/// stays transparent where it falls outside the region. Premultiplied RGBA throughout.
class Rasterizer {
public:
    Rasterizer(const Quad& quad, const PictureShape& shape);

    /// Writes `count` pixels of picture row `row`, starting at column `column`, to `out`.
    void RenderRow(int row, int column, int count, std::uint32_t* out) const;

private:
    /// The premultiplied texel colour at texture point (u, v), in 0..255 per channel; false
    /// outside the region.
    bool Sample(float u, float v, float rgba[4]) const;

    const std::uint32_t* pixels_;
    int stride_;
    // The region in texture pixels, and the texels its samples may read.
    float left_, top_, right_, bottom_;
    int firstColumn_, lastColumn_, firstRow_, lastRow_;
    const PictureShape& shape_;
    // Premultiplied result = sample * multiply + sample alpha * add (per colour channel).
    float multiply_[4];
    float add_[3];
};

}  // namespace engine
