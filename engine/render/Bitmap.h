#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Pixels in memory, 8-bit RGBA, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    /// The four channels of one pixel; x from the left, y from the top.
    [[nodiscard]] const std::uint8_t* PixelAt(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

/// Rows of 8-bit RGBA pixels someone else owns, `pitch` bytes apart (a decoded file, a region of
/// a frame), read without copying them.
struct PixelView {
    const std::uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;

    static PixelView Of(const Bitmap& image) { return {image.rgba.data(), image.width, image.height, image.width * 4}; }
    [[nodiscard]] const std::uint8_t* Row(int y) const { return rgba + static_cast<std::ptrdiff_t>(y) * pitch; }
};

/// What a PNG file keeps of the pixels: all four channels, or the colours alone (24-bit RGB) for
/// pixels that are opaque anyway, as a drawn frame is, which makes the file a quarter smaller.
enum class PngChannels { Rgba, Rgb };

/// Writes the pixels as PNG into a folder that exists; false (and one error line naming the file and
/// the reason) when any of it cannot be written.
bool SavePng(const PixelView& pixels, const std::filesystem::path& file, PngChannels channels = PngChannels::Rgba);
/// Writes the image as PNG, as the pixels' `SavePng` does.
bool SavePng(const Bitmap& image, const std::filesystem::path& file, PngChannels channels = PngChannels::Rgba);

}  // namespace engine
