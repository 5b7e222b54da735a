#pragma once

#include <optional>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Draws through SDL's GPU renderer into a window, which batches the frame's copies.
///
/// SDL's renderer can only multiply colours, so brightening draws twice: the picture with its
/// tint scaled by (1 − additional), then a white silhouette of it (the same alpha) added with the
/// additional colour, which together give tint + (1 − tint) × additional.
class GpuRenderer final : public Renderer {
public:
    /// The window's accelerated renderer, or nullptr when the machine has none.
    static std::unique_ptr<GpuRenderer> Create(SDL_Window* window);
    GpuRenderer(const GpuRenderer&) = delete;
    GpuRenderer& operator=(const GpuRenderer&) = delete;
    ~GpuRenderer() override;

    bool FillTexture(Texture& texture, const PixelView& image, bool withSilhouette) override;
    bool UpdateTexture(const Texture& texture, int x, int y, const Bitmap& pixels) override;
    [[nodiscard]] int Width() const override { return width_; }
    [[nodiscard]] int Height() const override { return height_; }
    void Resize(int width, int height) override;
    void BeginFrame(Color background) override;
    void Draw(const Quad& quad) override;
    void EndFrame() override {}
    [[nodiscard]] Bitmap ReadPixels(const PixelRect& region) const override;
    bool SavePng(const PixelRect& region, const std::filesystem::path& file) const override;
    void Present() override;

private:
    GpuRenderer(SDL_Renderer* renderer, int width, int height);
    void Copy(SDL_Texture* texture, const Quad& quad) const;
    [[nodiscard]] SDL_Texture* SilhouetteOf(const Texture& texture) const;

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    std::optional<PixelRect> clip_;
};

}  // namespace engine
