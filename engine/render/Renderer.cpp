/*
 * Makes a texture of the image's size and has the concrete renderer fill it at once; if that
 * fails, the texture is dropped and null returned.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Texture> Renderer::CreateTexture(const PixelView& image, std::filesystem::path source, bool withSilhouette) {
    auto texture = std::make_shared<Texture>(image.width, image.height, std::move(source));
    return FillTexture(*texture, image, withSilhouette) ? texture : nullptr;
}

}  // namespace engine
