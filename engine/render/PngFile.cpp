/*
 * Reads PNG files in two independent ways. `ReadPngSize` checks the first 24 bytes and takes the
 * size from them, while `DecodePng` has SDL_image decode the whole picture into a locked RGBA
 * surface that the returned `DecodedPng` owns. Both log a failure with the file's name and return
 * an empty result.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/log/Log.h"

namespace engine {

namespace {

// A PNG opens with its signature and then its header chunk: length, type, width, height.
constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The header chunk's data is 13 bytes long, so its length can be matched together with its type.
constexpr std::array<std::uint8_t, 8> kHeaderChunk = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
// Signature 8, chunk length and type 8, width 4 and height 4.
constexpr std::size_t kHeaderBytes = 24;
// The format's own bound on either side.
constexpr std::uint32_t kLargestSide = 0x7fffffffu;

void ReportUnreadable(const std::filesystem::path& file, std::string_view reason) {
    Log::Error("Cannot load the picture {0}: {1}", file.string(), reason);
}

// PNG stores numbers with the highest byte first: 0, 0, 1, 44 gives 256 + 44 = 300.
[[nodiscard]] std::uint32_t BigEndianAt(const std::array<std::uint8_t, kHeaderBytes>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

}  // namespace

void DecodedPng::Free::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

std::optional<PictureSize> ReadPngSize(const std::filesystem::path& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (stream == nullptr) {
        ReportUnreadable(file, SDL_GetError());
        return std::nullopt;
    }
    std::array<std::uint8_t, kHeaderBytes> bytes{};
    const std::size_t read = SDL_RWread(stream, bytes.data(), 1, bytes.size());
    SDL_RWclose(stream);
    if (read < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        ReportUnreadable(file, "Unsupported image format");
        return std::nullopt;
    }
    // Reading before the length check stays in bounds, as the array has all 24 bytes, zeroed where
    // a short file gave none.
    const std::uint32_t width = BigEndianAt(bytes, 16);
    const std::uint32_t height = BigEndianAt(bytes, 20);
    // The upper bound also keeps both casts to `int` below within range.
    if (read < bytes.size() || !std::equal(kHeaderChunk.begin(), kHeaderChunk.end(), bytes.begin() + kSignature.size()) || width == 0 ||
        height == 0 || width > kLargestSide || height > kLargestSide) {
        ReportUnreadable(file, "the PNG header is damaged");
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

DecodedPng DecodePng(const std::filesystem::path& file) {
    DecodedPng decoded;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // Pictures with alpha decode as RGBA already; only others are converted.
    SDL_Surface* rgba = loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32 ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : loaded;
    // A conversion makes a second surface, so the first is freed here, even if the conversion
    // failed. Without one, both pointers are the same surface, which is still needed.
    if (rgba != loaded) SDL_FreeSurface(loaded);
    // Catches a failed load, conversion or lock alike; `SDL_FreeSurface` accepts the null of the
    // first two.
    if (rgba == nullptr || SDL_LockSurface(rgba) != 0) {
        ReportUnreadable(file, SDL_GetError());
        SDL_FreeSurface(rgba);
        return decoded;
    }
    // Freeing the surface unlocks it.
    decoded.surface_.reset(rgba);
    // Points into the surface's own memory, so it is valid only while `surface_` is held. Rows are
    // `pitch` bytes apart, which may be more than four times the width.
    decoded.pixels_ = PixelView{static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch};
    return decoded;
}

}  // namespace engine
