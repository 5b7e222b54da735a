#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/software/PictureCache.h"
#include "engine/render/software/PixelOps.h"

struct SDL_Window;

namespace engine {

struct PictureShape;

/// Draws frames in memory, close to the cost of writing the frame once:
/// - every turned, scaled or tinted picture is made once and kept (`PictureCache`), so a frame
///   mostly blends ready pictures;
/// - the longest run of draws that open the frame and stayed the same since the last frame (the
///   backdrop, the box, its walls) is kept composed at screen size and copied instead of drawn;
/// - one pixel format throughout (premultiplied RGBA), so nothing is converted while drawing;
/// - a steady frame allocates nothing: only a piece drawn for the first time, or a texture first
///   drawn smaller than itself, makes storage.
/// Headless it is the whole output; in a window without a GPU it shows its frames through the
/// window's surface.
class SoftwareRenderer final : public Renderer {
public:
    /// `window` may be null (headless); otherwise it must outlive this.
    SoftwareRenderer(int width, int height, SDL_Window* window);

    bool FillTexture(Texture& texture, const PixelView& image, bool withSilhouette) override;
    bool UpdateTexture(const Texture& texture, int x, int y, const Bitmap& pixels) override;
    [[nodiscard]] int Width() const override { return width_; }
    [[nodiscard]] int Height() const override { return height_; }
    void Resize(int width, int height) override;
    void BeginFrame(Color background) override;
    void Draw(const Quad& quad) override;
    void EndFrame() override;
    [[nodiscard]] Bitmap ReadPixels(const PixelRect& region) const override;
    bool SavePng(const PixelRect& region, const std::filesystem::path& file) const override;
    void Present() override;

    /// Bytes held by made pictures, the kept opening layer and the frame.
    [[nodiscard]] std::size_t Bytes() const;

private:
    /// A draw as the frame made it: the texture's identity and pixels' generation belong to it,
    /// since a texture freed and another made in its place must not pass for the same.
    struct DrawnQuad {
        Quad quad;
        std::uint64_t texture = 0;
        std::uint32_t generation = 0;

        friend bool operator==(const DrawnQuad&, const DrawnQuad&) = default;
    };

    /// Stops covering the frame's opening draws with the kept layer at draw `count`: the frame
    /// gets the layer, or (when the draws differ from it) the background and those draws.
    void LayDownOpening(std::size_t count);
    void KeepOpeningLayer();
    void Clear(std::vector<std::uint32_t>& target, Color background) const;
    void DrawInto(const Quad& quad, std::vector<std::uint32_t>& target);
    void BlitOneToOne(const Quad& quad, const PictureShape& shape, const PixelRect& visible, const pixels::Modulation& modulation,
                      std::vector<std::uint32_t>& target) const;
    /// Draws a picture too large to keep straight from its texture, a row at a time.
    void DrawDirect(const Quad& quad, const PictureShape& shape, const PixelRect& visible, const pixels::Modulation& modulation,
                    std::vector<std::uint32_t>& target);
    /// Blends one row of picture pixels, the visible part's width, onto `row` of `target`.
    void BlendInto(const std::uint32_t* from, int row, const PixelRect& visible, const pixels::Modulation& modulation,
                   std::vector<std::uint32_t>& target) const;

    int width_;
    int height_;
    SDL_Window* window_;
    std::vector<std::uint32_t> frame_;
    // The kept opening: its pixels, the draws it holds and the background under them.
    std::vector<std::uint32_t> layer_;
    std::vector<DrawnQuad> layerQuads_;
    Color layerBackground_;
    // How many opening draws stayed the same in each of the last frames.
    std::array<std::size_t, 30> steadyOpenings_{};
    std::size_t steadyIndex_ = 0;
    // This frame's draws in order, and the last frame's.
    std::vector<DrawnQuad> quads_;
    std::vector<DrawnQuad> lastQuads_;
    Color background_;
    // While true, the draws so far equal the layer's and are not yet on the frame.
    bool coveredByLayer_ = false;
    PictureCache pictures_;
    std::vector<std::uint32_t> row_;
};

}  // namespace engine
