#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

struct SDL_Surface;

namespace engine {

/// Width and height in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
};

/// A PNG file's pixels, straight RGBA, held while this lives; empty when the file could not be
/// decoded.
class DecodedPng {
public:
    [[nodiscard]] bool Empty() const { return surface_ == nullptr; }
    [[nodiscard]] const PixelView& Pixels() const { return pixels_; }

private:
    friend DecodedPng DecodePng(const std::filesystem::path& file);

    struct Free {
        void operator()(SDL_Surface* surface) const;
    };

    std::unique_ptr<SDL_Surface, Free> surface_;
    PixelView pixels_;
};

/// The size a PNG file's header gives, read without decoding the picture; nullopt (one error line
/// naming the file) when the file is not a readable PNG.
[[nodiscard]] std::optional<PictureSize> ReadPngSize(const std::filesystem::path& file);

/// A PNG file's pixels; empty (one error line naming the file) when it cannot be decoded. Any
/// thread may call it.
[[nodiscard]] DecodedPng DecodePng(const std::filesystem::path& file);

}  // namespace engine
