#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/platform/OutputFile.h"

namespace engine {

namespace {

/// An SDL stream that hands every write to a checked file: SDL_image neither checks its writes
/// nor the close of a file it opened, so a full disk would pass for a saved picture.
class OutputFileStream {
public:
    explicit OutputFileStream(OutputFile& file) : stream_(SDL_AllocRW()) {
        if (stream_ == nullptr) return;
        stream_->type = SDL_RWOPS_UNKNOWN;
        stream_->hidden.unknown.data1 = &file;
        stream_->size = [](SDL_RWops*) -> Sint64 { return -1; };
        stream_->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return SDL_SetError("a picture is written straight through"); };
        stream_->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        stream_->write = [](SDL_RWops* stream, const void* data, size_t size, size_t count) -> size_t {
            auto& target = *static_cast<OutputFile*>(stream->hidden.unknown.data1);
            target.Write(std::span(static_cast<const std::byte*>(data), size * count));
            return target.Ok() ? count : 0;
        };
        stream_->close = [](SDL_RWops*) { return 0; };
    }
    OutputFileStream(const OutputFileStream&) = delete;
    OutputFileStream& operator=(const OutputFileStream&) = delete;
    ~OutputFileStream() { SDL_FreeRW(stream_); }

    [[nodiscard]] SDL_RWops* Get() const { return stream_; }

private:
    SDL_RWops* stream_;
};

/// The SDL format that reads RGBA bytes in memory with the fourth byte left out: SDL_image then
/// writes a PNG of colour type 2 (RGB, 8 bits a channel) instead of one with alpha.
constexpr SDL_PixelFormatEnum kRgbOfRgbaBytes = SDL_BYTEORDER == SDL_BIG_ENDIAN ? SDL_PIXELFORMAT_RGBX8888 : SDL_PIXELFORMAT_XBGR8888;

}  // namespace

bool SavePng(const Bitmap& image, const std::filesystem::path& file, PngChannels channels) { return SavePng(PixelView::Of(image), file, channels); }

bool SavePng(const PixelView& pixels, const std::filesystem::path& file, PngChannels channels) {
    if (pixels.width <= 0 || pixels.height <= 0) {
        Log::Error("Cannot write {0}: the image is empty.", file.string());
        return false;
    }
    OutputFile output(file);
    if (!output.Ok()) return false;
    const SDL_PixelFormatEnum format = channels == PngChannels::Rgb ? kRgbOfRgbaBytes : SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba), pixels.width, pixels.height, 32, pixels.pitch, format);
    const OutputFileStream stream(output);
    const bool encoded = surface && stream.Get() && IMG_SavePNG_RW(surface, stream.Get(), 0) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) output.Fail(SDL_GetError());
    return output.Close();
}

}  // namespace engine
