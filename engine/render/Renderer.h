#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Quad.h"

namespace engine {

class Texture;

/// Where `Graphics` sends its draws: the GPU renderer of a window, or the software renderer of
/// a headless run (or of a window without a GPU). Draws of one frame come between `BeginFrame`
/// and `EndFrame`, in order, back to front.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// A texture of straight (not premultiplied) RGBA pixels; nullptr (one error line) when the
    /// renderer refuses. `withSilhouette` asks for the white copy that brightening needs now.
    [[nodiscard]] std::shared_ptr<Texture> CreateTexture(const PixelView& image, std::filesystem::path source, bool withSilhouette);
    /// Gives a texture without pixels its pixels, straight RGBA of its size, where this renderer
    /// keeps them; false (one error line) when the renderer refuses.
    virtual bool FillTexture(Texture& texture, const PixelView& image, bool withSilhouette) = 0;
    /// Replaces a region at (x, y), texture pixels from the top-left, with straight RGBA pixels.
    virtual bool UpdateTexture(const Texture& texture, int x, int y, const Bitmap& pixels) = 0;

    /// Output size in pixels.
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
    /// Follows a window that changed size; the next frame is drawn at the new size.
    virtual void Resize(int width, int height) = 0;

    /// Starts a frame cleared to `background` (opaque).
    virtual void BeginFrame(Color background) = 0;
    /// Draws over what the frame holds so far.
    virtual void Draw(const Quad& quad) = 0;
    /// Ends the frame's draws; its pixels can be read from now on.
    virtual void EndFrame() = 0;
    /// The last ended frame's pixels inside `region` (already within the output).
    [[nodiscard]] virtual Bitmap ReadPixels(const PixelRect& region) const = 0;
    /// Writes the last ended frame's pixels inside `region` as a 24-bit RGB PNG (a frame is
    /// opaque, so alpha would only weigh); false (one error line) when it cannot.
    virtual bool SavePng(const PixelRect& region, const std::filesystem::path& file) const = 0;
    /// Shows the last ended frame in the window; nothing when headless.
    virtual void Present() = 0;
};

}  // namespace engine
