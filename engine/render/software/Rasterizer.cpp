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

/// Between two premultiplied pixels, `t` 256ths of the way to `b` (0 to 255), two channels at a time.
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

void Rasterizer::RenderRow(int row, int column, int count, std::uint32_t* out) const {
    // Texel coordinates in 1/65536ths, stepping by the map's first column from one pixel centre
    // to the next; every level is far smaller than the 32768 texels this can address. Sampling
    // happens between the four nearest texel centres (hence the half texel), never reading
    // outside the region, so pieces cut from one texture do not bleed into each other.
    constexpr float kOne = 65536.0f;
    const Vector2 start = map_.Apply({static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f});
    auto u = static_cast<std::int32_t>(std::floor(start.x * kOne));
    auto v = static_cast<std::int32_t>(std::floor(start.y * kOne));
    const auto stepU = static_cast<std::int32_t>(std::lround(map_.a * kOne));
    const auto stepV = static_cast<std::int32_t>(std::lround(map_.b * kOne));
    const auto left = static_cast<std::int32_t>(std::ceil(left_ * kOne));
    const auto right = static_cast<std::int32_t>(std::ceil(right_ * kOne));
    const auto top = static_cast<std::int32_t>(std::ceil(top_ * kOne));
    const auto bottom = static_cast<std::int32_t>(std::ceil(bottom_ * kOne));
    // Only the run of the row whose samples fall inside the region is sampled: a turned picture's
    // corners lie outside it, and the rest of the row stays clear.
    int first = 0;
    int end = count;
    const auto narrow = [&](std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high) {
        // Pixels i with low <= start + i * step < high.
        if (step == 0) {
            if (start < low || start >= high) end = first;
            return;
        }
        const auto lowest = [&](std::int64_t bound) {  // first i with start + i * step >= bound (step > 0)
            const std::int64_t distance = bound - start;
            return distance <= 0 ? std::int64_t{0} : (distance + step - 1) / step;
        };
        std::int64_t from = 0;
        std::int64_t to = 0;
        if (step > 0) {
            from = lowest(low);
            to = lowest(high);
        } else {
            // start + i * step < high  <=>  i > (start - high) / -step; >= low <=> i <= (start - low) / -step.
            const std::int64_t down = -step;
            from = start < high ? 0 : (start - high) / down + 1;
            to = start < low ? 0 : (start - low) / down + 1;
        }
        first = static_cast<int>(std::clamp<std::int64_t>(std::max<std::int64_t>(first, from), 0, count));
        end = static_cast<int>(std::clamp<std::int64_t>(std::min<std::int64_t>(end, to), 0, count));
    };
    narrow(u, stepU, left, right);
    narrow(v, stepV, top, bottom);
    if (end < first) end = first;
    std::fill(out, out + first, 0u);
    std::fill(out + end, out + count, 0u);
    u += stepU * first;
    v += stepV * first;
    for (int i = first; i < end; ++i, u += stepU, v += stepV) {
        const std::int32_t x = u - 32768;
        const std::int32_t y = v - 32768;
        const int column0 = x >> 16;
        const int row0 = y >> 16;
        const auto fx = static_cast<std::uint32_t>((x >> 8) & 0xff);
        const auto fy = static_cast<std::uint32_t>((y >> 8) & 0xff);
        const int x0 = std::clamp(column0, firstColumn_, lastColumn_);
        const int x1 = std::clamp(column0 + 1, firstColumn_, lastColumn_);
        const std::uint32_t* above = pixels_ + static_cast<std::ptrdiff_t>(std::clamp(row0, firstRow_, lastRow_)) * stride_;
        const std::uint32_t* below = pixels_ + static_cast<std::ptrdiff_t>(std::clamp(row0 + 1, firstRow_, lastRow_)) * stride_;
        const std::uint32_t p00 = above[x0], p10 = above[x1], p01 = below[x0], p11 = below[x1];
        out[i] = (p00 | p10 | p01 | p11) == 0 ? 0 : Lerp(Lerp(p00, p10, fx), Lerp(p01, p11, fx), fy);
    }
}

}  // namespace engine
