/*
 * Wraps a whole texture in a sprite whose world size equals its pixel size.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<const Sprite> WholeTextureSprite(std::shared_ptr<const Texture> texture) {
    if (!texture) return nullptr;
    Sprite sprite;
    sprite.region = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite.pixelsPerUnit = 1.0f;
    // Moved only after the region has read its size; the pointer is null afterwards.
    sprite.texture = std::move(texture);
    return std::make_shared<const Sprite>(std::move(sprite));
}

}  // namespace engine
