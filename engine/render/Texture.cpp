#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/log/Log.h"

namespace engine {

Texture::Texture(SDL_Texture* texture, SDL_Texture* silhouette, int width, int height, std::filesystem::path source, bool opaque)
    : texture_(texture), width_(width), height_(height), source_(std::move(source)), silhouette_(silhouette), silhouetteTried_(silhouette != nullptr), opaque_(opaque) {}

Texture::~Texture() {
    if (silhouette_) SDL_DestroyTexture(silhouette_);
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* Texture::Silhouette(SDL_Renderer* renderer) const {
    if (silhouetteTried_) return silhouette_;
    // Most pictures are never brightened, so their white copy is only made when one is.
    silhouetteTried_ = true;
    if (source_.empty()) return nullptr;
    SDL_Surface* loaded = IMG_Load(source_.string().c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("Cannot brighten {0}: {1}", source_.string(), SDL_GetError());
        return nullptr;
    }
    SDL_LockSurface(rgba);
    silhouette_ = CreateSilhouette(renderer, static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return silhouette_;
}

SDL_Texture* CreateSilhouette(SDL_Renderer* renderer, const std::uint8_t* rgba, int width, int height, int pitch) {
    std::vector<std::uint8_t> white(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* out = &white[(static_cast<std::size_t>(y) * width + x) * 4];
            out[0] = out[1] = out[2] = 255;
            out[3] = row[x * 4 + 3];
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, white.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine
