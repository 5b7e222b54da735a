#include "engine/render/software/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Vector.h"
#include "engine/render/Texture.h"
#include "engine/render/software/PixelOps.h"

namespace engine {

Rasterizer::Rasterizer(const Quad& quad, const PictureShape& shape)
    : pixels_(quad.texture->Pixels().data()),
      stride_(quad.texture->Width()),
      left_(quad.source.x),
      top_(quad.source.y),
      right_(quad.source.x + quad.source.width),
      bottom_(quad.source.y + quad.source.height),
      shape_(shape) {
    firstColumn_ = std::max(0, static_cast<int>(std::floor(left_)));
    lastColumn_ = std::min(quad.texture->Width() - 1, static_cast<int>(std::ceil(right_)) - 1);
    firstRow_ = std::max(0, static_cast<int>(std::floor(top_)));
    lastRow_ = std::min(quad.texture->Height() - 1, static_cast<int>(std::ceil(bottom_)) - 1);
    const float alpha = Clamp01(quad.tint.a);
    const float add[3] = {Clamp01(quad.additional.r), Clamp01(quad.additional.g), Clamp01(quad.additional.b)};
    const float tint[3] = {Clamp01(quad.tint.r), Clamp01(quad.tint.g), Clamp01(quad.tint.b)};
    for (int i = 0; i < 3; ++i) {
        // Brightening towards white: tint * (1 - add) + add, on straight colour; premultiplied,
        // the added white scales with the texel's own alpha.
        multiply_[i] = tint[i] * (1.0f - add[i]) * alpha;
        add_[i] = add[i] * alpha;
    }
    multiply_[3] = alpha;
}

bool Rasterizer::Sample(float u, float v, float rgba[4]) const {
    if (u < left_ || u >= right_ || v < top_ || v >= bottom_) return false;
    // Bilinear between the four nearest texel centres, never reading outside the region, so
    // pieces cut from one texture do not bleed into each other.
    const float x = u - 0.5f;
    const float y = v - 0.5f;
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    const float fx = x - floorX;
    const float fy = y - floorY;
    const int x0 = std::clamp(static_cast<int>(floorX), firstColumn_, lastColumn_);
    const int x1 = std::clamp(static_cast<int>(floorX) + 1, firstColumn_, lastColumn_);
    const int y0 = std::clamp(static_cast<int>(floorY), firstRow_, lastRow_);
    const int y1 = std::clamp(static_cast<int>(floorY) + 1, firstRow_, lastRow_);
    const std::uint32_t p00 = pixels_[y0 * stride_ + x0];
    const std::uint32_t p10 = pixels_[y0 * stride_ + x1];
    const std::uint32_t p01 = pixels_[y1 * stride_ + x0];
    const std::uint32_t p11 = pixels_[y1 * stride_ + x1];
    const float w00 = (1.0f - fx) * (1.0f - fy);
    const float w10 = fx * (1.0f - fy);
    const float w01 = (1.0f - fx) * fy;
    const float w11 = fx * fy;
    for (int channel = 0; channel < 4; ++channel) {
        const int shift = channel * 8;
        rgba[channel] = static_cast<float>((p00 >> shift) & 0xffu) * w00 + static_cast<float>((p10 >> shift) & 0xffu) * w10 +
                        static_cast<float>((p01 >> shift) & 0xffu) * w01 + static_cast<float>((p11 >> shift) & 0xffu) * w11;
    }
    return true;
}

void Rasterizer::RenderRow(int row, int column, int count, std::uint32_t* out) const {
    const Affine2& map = shape_.texelFromPicture;
    const int samples = shape_.samples;
    const float subStep = 1.0f / static_cast<float>(samples);
    const float weight = subStep * subStep;
    for (int i = 0; i < count; ++i) {
        float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        const float px = static_cast<float>(column + i);
        const float py = static_cast<float>(row);
        for (int sy = 0; sy < samples; ++sy) {
            for (int sx = 0; sx < samples; ++sx) {
                const Vector2 texel = map.Apply({px + (static_cast<float>(sx) + 0.5f) * subStep, py + (static_cast<float>(sy) + 0.5f) * subStep});
                float rgba[4];
                if (!Sample(texel.x, texel.y, rgba)) continue;
                for (int c = 0; c < 4; ++c) sum[c] += rgba[c];
            }
        }
        const float alpha = sum[3] * weight;
        if (alpha <= 0.0f) {
            out[i] = 0;
            continue;
        }
        const auto channel = [&](int c) {
            const float value = sum[c] * weight * multiply_[c] + (c < 3 ? alpha * add_[c] : 0.0f);
            return static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
        };
        const std::uint32_t a = channel(3);
        // Rounding may leave a colour a hair above its alpha; premultiplied colour never is.
        out[i] = pixels::Pack(std::min(channel(0), a), std::min(channel(1), a), std::min(channel(2), a), a);
    }
}

}  // namespace engine
