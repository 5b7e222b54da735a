#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

#include "engine/log/Log.h"

namespace engine {

bool SavePng(const Bitmap& image, const std::filesystem::path& file) { return SavePng(PixelView::Of(image), file); }

bool SavePng(const PixelView& pixels, const std::filesystem::path& file) {
    if (pixels.width <= 0 || pixels.height <= 0) {
        Log::Error("Cannot write {0}: the image is empty.", file.string());
        return false;
    }
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba), pixels.width, pixels.height, 32,
                                                              pixels.pitch, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) Log::Error("Cannot write {0}: {1}", file.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
