#pragma once

#include <algorithm>
#include <iterator>
#include <filesystem>
#include <fstream>

namespace orchard::testing {

/// What a PNG file's header says of its picture; all 0 when the file is no PNG. Read from the
/// file itself: the engine's texture cache would hand back a picture loaded earlier under the
/// same name, and decoding would hide the stored format.
struct PngHeader {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    /// 2 for RGB, 6 for RGBA.
    int colourType = 0;

    [[nodiscard]] static PngHeader Of(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        unsigned char bytes[26] = {};
        in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
        constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        if (!in || !std::equal(std::begin(kSignature), std::end(kSignature), bytes)) return {};
        const auto at = [&](int i) { return (bytes[i] << 24) | (bytes[i + 1] << 16) | (bytes[i + 2] << 8) | bytes[i + 3]; };
        return {at(16), at(20), bytes[24], bytes[25]};
    }
};

}  // namespace orchard::testing
