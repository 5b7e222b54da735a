#pragma once

#include <cstdint>
#include <filesystem>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A picture on the renderer. Owned through shared pointers by the sprites that cut it up;
/// made by `Graphics`.
class Texture {
public:
    /// Takes ownership of both textures; a null `silhouette` is made from `source` on first use.
    /// `opaque` says every pixel has full alpha.
    Texture(SDL_Texture* texture, SDL_Texture* silhouette, int width, int height, std::filesystem::path source, bool opaque);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    /// The file it was loaded from; empty for pictures made in code.
    [[nodiscard]] const std::filesystem::path& Source() const { return source_; }
    [[nodiscard]] bool IsOpaque() const { return opaque_; }
    [[nodiscard]] SDL_Texture* Handle() const { return texture_; }
    /// The same picture in plain white with its own alpha, for brightening towards white;
    /// nullptr when it cannot be made.
    [[nodiscard]] SDL_Texture* Silhouette(SDL_Renderer* renderer) const;

private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    std::filesystem::path source_;
    mutable SDL_Texture* silhouette_;
    mutable bool silhouetteTried_;
    bool opaque_;
};

/// A plain-white copy of RGBA pixels that keeps their alpha, blended by adding; nullptr when
/// the renderer refuses it.
SDL_Texture* CreateSilhouette(SDL_Renderer* renderer, const std::uint8_t* rgba, int width, int height, int pitch);

}  // namespace engine
