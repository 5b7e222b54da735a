#pragma once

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

/// Writes the image as PNG; false (and one error line) when it cannot.
bool SavePng(const Bitmap& image, const std::filesystem::path& file);

}  // namespace engine
