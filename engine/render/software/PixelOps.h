#pragma once

#include <cstdint>

namespace engine::pixels {

// Pixels are premultiplied RGBA in one 32-bit word, red in the lowest byte: the byte order of
// SDL's RGBA32, so a frame is written out as it is.

[[nodiscard]] constexpr std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

[[nodiscard]] constexpr std::uint32_t AlphaOf(std::uint32_t pixel) { return pixel >> 24; }

/// x * y / 255, rounded, for bytes.
[[nodiscard]] constexpr std::uint32_t MultiplyBytes(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

/// The premultiplied form of a straight RGBA pixel.
[[nodiscard]] constexpr std::uint32_t Premultiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return Pack(MultiplyBytes(r, a), MultiplyBytes(g, a), MultiplyBytes(b, a), a);
}

/// `source` over `destination`, both premultiplied; two channels at a time, exact to the byte.
[[nodiscard]] constexpr std::uint32_t Over(std::uint32_t source, std::uint32_t destination) {
    const std::uint32_t alpha = AlphaOf(source);
    if (alpha == 255) return source;
    if (alpha == 0) return destination;
    const std::uint32_t keep = 255 - alpha;
    std::uint32_t redBlue = (destination & 0x00ff00ffu) * keep + 0x00800080u;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t greenAlpha = ((destination >> 8) & 0x00ff00ffu) * keep + 0x00800080u;
    greenAlpha = (greenAlpha + ((greenAlpha >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return source + redBlue + greenAlpha;
}

/// Blends `count` premultiplied pixels over a row of the frame.
void BlendRow(const std::uint32_t* source, std::uint32_t* destination, int count);

/// How a premultiplied pixel is tinted, faded and brightened as it is blended, in 256ths:
/// colour = colour * multiply + alpha * add, alpha = alpha * multiply[3]. Brightening towards
/// white (tint * (1 - add) + add on straight colour) becomes, premultiplied, a white that
/// scales with the pixel's own alpha.
struct Modulation {
    std::uint32_t multiply[4] = {256, 256, 256, 256};
    std::uint32_t add[3] = {0, 0, 0};

    [[nodiscard]] constexpr bool IsIdentity() const {
        return multiply[0] == 256 && multiply[1] == 256 && multiply[2] == 256 && multiply[3] == 256 && add[0] == 0 && add[1] == 0 && add[2] == 0;
    }

    [[nodiscard]] constexpr std::uint32_t Apply(std::uint32_t pixel) const {
        const std::uint32_t alpha = pixel >> 24;
        const std::uint32_t a = (alpha * multiply[3]) >> 8;
        std::uint32_t result = a << 24;
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t value = (((pixel >> (8 * c)) & 0xffu) * multiply[c] + alpha * add[c]) >> 8;
            // Premultiplied colour never exceeds its alpha.
            result |= (value < a ? value : a) << (8 * c);
        }
        return result;
    }
};

/// Blends `count` premultiplied pixels, each modulated first, over a row of the frame.
inline void BlendRowModulated(const std::uint32_t* source, std::uint32_t* destination, int count, const Modulation& modulation) {
    for (int i = 0; i < count; ++i) {
        if (source[i] != 0) destination[i] = Over(modulation.Apply(source[i]), destination[i]);
    }
}

}  // namespace engine::pixels
