#include "engine/render/software/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The level whose texels come nearest one per picture pixel is sampled: between about 0.7 and
// 1.4 texels per pixel, bilinear sampling neither blurs nor shimmers visibly.
constexpr float kSqrtTwo = 1.41421356f;

[[nodiscard]] std::uint32_t Fraction256(float t) { return static_cast<std::uint32_t>(Clamp01(t) * 256.0f + 0.5f); }

/// Between two premultiplied pixels, `t` 256ths of the way to `b`, two channels at a time.
[[nodiscard]] std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t t) {
    const std::uint32_t s = 256 - t;
    const std::uint32_t redBlue = (((a & 0x00ff00ffu) * s + (b & 0x00ff00ffu) * t) >> 8) & 0x00ff00ffu;
    const std::uint32_t greenAlpha = ((((a >> 8) & 0x00ff00ffu) * s + ((b >> 8) & 0x00ff00ffu) * t) >> 8) & 0x00ff00ffu;
    return redBlue | (greenAlpha << 8);
}

}  // namespace

Rasterizer::Rasterizer(const Texture& texture, Rect source, const PictureShape& shape) {
    int level = 0;
    float texelsPerPixel = shape.texelsPerPixel;
    while (texelsPerPixel > kSqrtTwo && level + 1 < texture.LevelCount()) {
        ++level;
        texelsPerPixel *= 0.5f;
    }
    pixels_ = texture.Level(level).data();
    stride_ = texture.LevelWidth(level);
    const float scaleX = static_cast<float>(texture.LevelWidth(level)) / static_cast<float>(texture.Width());
    const float scaleY = static_cast<float>(texture.LevelHeight(level)) / static_cast<float>(texture.Height());
    const Affine2 toLevel{scaleX, 0.0f, 0.0f, scaleY, 0.0f, 0.0f};
    map_ = toLevel.Then(shape.texelFromPicture);
    left_ = source.x * scaleX;
    top_ = source.y * scaleY;
    right_ = (source.x + source.width) * scaleX;
    bottom_ = (source.y + source.height) * scaleY;
    firstColumn_ = std::max(0, static_cast<int>(std::floor(left_)));
    lastColumn_ = std::min(texture.LevelWidth(level) - 1, std::max(firstColumn_, static_cast<int>(std::ceil(right_)) - 1));
    firstRow_ = std::max(0, static_cast<int>(std::floor(top_)));
    lastRow_ = std::min(texture.LevelHeight(level) - 1, std::max(firstRow_, static_cast<int>(std::ceil(bottom_)) - 1));

}

bool Rasterizer::Sample(float u, float v, std::uint32_t& pixel) const {
    if (u < left_ || u >= right_ || v < top_ || v >= bottom_) return false;
    // Between the four nearest texel centres, never reading outside the region, so pieces cut
    // from one texture do not bleed into each other.
    const float x = u - 0.5f;
    const float y = v - 0.5f;
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    const std::uint32_t fx = Fraction256(x - floorX);
    const std::uint32_t fy = Fraction256(y - floorY);
    const int column = static_cast<int>(floorX);
    const int row = static_cast<int>(floorY);
    const int x0 = std::clamp(column, firstColumn_, lastColumn_);
    const int x1 = std::clamp(column + 1, firstColumn_, lastColumn_);
    const std::uint32_t* above = pixels_ + static_cast<std::ptrdiff_t>(std::clamp(row, firstRow_, lastRow_)) * stride_;
    const std::uint32_t* below = pixels_ + static_cast<std::ptrdiff_t>(std::clamp(row + 1, firstRow_, lastRow_)) * stride_;
    pixel = Lerp(Lerp(above[x0], above[x1], fx), Lerp(below[x0], below[x1], fx), fy);
    return true;
}

void Rasterizer::RenderRow(int row, int column, int count, std::uint32_t* out) const {
    // Texel coordinates step by the map's first column from one pixel centre to the next.
    Vector2 texel = map_.Apply({static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f});
    const Vector2 step{map_.a, map_.b};
    for (int i = 0; i < count; ++i) {
        std::uint32_t pixel = 0;
        out[i] = Sample(texel.x, texel.y, pixel) ? pixel : 0;
        texel = texel + step;
    }
}

}  // namespace engine
