#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

namespace {

std::uint64_t nextTextureId = 1;

}  // namespace

Texture::Texture(int width, int height, std::filesystem::path source, bool opaque)
    : width_(width), height_(height), source_(std::move(source)), opaque_(opaque), id_(nextTextureId++) {}

Texture::~Texture() {
    if (silhouette_) SDL_DestroyTexture(silhouette_);
    if (handle_) SDL_DestroyTexture(handle_);
}

}  // namespace engine
