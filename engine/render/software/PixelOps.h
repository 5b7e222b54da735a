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
inline void BlendRow(const std::uint32_t* source, std::uint32_t* destination, int count) {
    for (int i = 0; i < count; ++i) destination[i] = Over(source[i], destination[i]);
}

/// Per-channel factors (0 to 256) that scale a premultiplied pixel: tint times opacity.
struct Modulation {
    std::uint32_t r = 256, g = 256, b = 256, a = 256;

    [[nodiscard]] constexpr bool IsIdentity() const { return r == 256 && g == 256 && b == 256 && a == 256; }
    [[nodiscard]] constexpr std::uint32_t Apply(std::uint32_t p) const {
        return Pack(((p & 0xffu) * r) >> 8, (((p >> 8) & 0xffu) * g) >> 8, (((p >> 16) & 0xffu) * b) >> 8, ((p >> 24) * a) >> 8);
    }
};

/// Blends `count` premultiplied pixels, each scaled first, over a row of the frame.
inline void BlendRowModulated(const std::uint32_t* source, std::uint32_t* destination, int count, const Modulation& modulation) {
    for (int i = 0; i < count; ++i) {
        if (source[i] != 0) destination[i] = Over(modulation.Apply(source[i]), destination[i]);
    }
}

}  // namespace engine::pixels
