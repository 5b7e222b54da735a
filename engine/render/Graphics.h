#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Quad.h"
#include "engine/render/Sprite.h"

struct SDL_Window;

namespace engine {

class Camera;
class Renderer;
class SpriteRenderer;
struct Quad;

/// Draws the frame: every enabled sprite renderer through the main camera, sorted by sorting
/// order, then farther depth first, then creation, and whatever the interface draws over it.
/// The same code draws to a window (SDL's GPU renderer, or the software renderer where the
/// machine has no GPU) and, headless, to memory (the software renderer).
class Graphics {
public:
    /// Draws in memory at `width` x `height` pixels.
    static std::unique_ptr<Graphics> CreateHeadless(int width, int height);
    /// Draws into the window (which stays owned by the caller and must outlive this).
    static std::unique_ptr<Graphics> CreateForWindow(SDL_Window* window);
    /// True when frames are drawn by the software renderer.
    [[nodiscard]] bool IsSoftware() const { return software_; }

    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    /// The texture in a PNG file, shared while someone holds it; nullptr (and one error line) when
    /// the file is not a readable PNG. Only the file's header is read now: the pixels are decoded
    /// when first needed, on the thread that draws. A file that then fails to decode gives one
    /// error line and a texture that draws nothing.
    std::shared_ptr<const Texture> LoadTexture(const std::filesystem::path& file);
    /// The textures of several PNG files, as `LoadTexture` gives them but decoded now, side by
    /// side on the machine's cores: pictures the next frame draws.
    std::vector<std::shared_ptr<const Texture>> LoadTextures(const std::vector<std::filesystem::path>& files);
    /// A sprite of the whole texture in `file`; nullptr when the file cannot be read.
    std::shared_ptr<const Sprite> LoadSprite(const std::filesystem::path& file, float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});
    /// A texture from RGBA pixels made in code.
    std::shared_ptr<const Texture> CreateTexture(const Bitmap& image);
    /// A transparent texture whose pixels are filled in later, a region at a time, with
    /// `UpdateTexture` (a glyph atlas page); it has no white silhouette.
    std::shared_ptr<const Texture> CreateBlankTexture(int width, int height);
    /// Replaces the pixels of a texture's region at (x, y), texture pixels from the top-left,
    /// with `pixels`; false (and one error line) when the renderer refuses.
    bool UpdateTexture(const Texture& texture, int x, int y, const Bitmap& pixels);

    void Register(SpriteRenderer& renderer);
    void Unregister(SpriteRenderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    [[nodiscard]] Camera* MainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

    /// Output size in pixels: the whole window, the column's sides included.
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    /// Follows a window that changed size; the game draws in its portrait column
    /// (`ColumnOfWindow`), and screen pixels are the column's.
    void Resize(int width, int height);
    /// The picture the sides of a window wider than the column show, or nullptr for the camera's
    /// background colour: a copy mirrored at each edge of the column, as tall as the window, so a
    /// backdrop that fills the column goes on into the sides. Drawn as it is, so dim and soften it
    /// in its art; a shade at the column's edges sets the game apart.
    void SetSideScenery(std::shared_ptr<const Sprite> picture);
    [[nodiscard]] const std::shared_ptr<const Sprite>& SideScenery() const { return sideScenery_; }

    /// Starts a frame: clears it and draws the world. The interface draws over it next, then
    /// `EndFrame`.
    void RenderFrame();
    /// Ends the frame's drawing; its pixels can be read and shown from now on.
    void EndFrame();
    /// Engine side: a new frame has begun, so the last drawn one no longer shows the game.
    void MarkOutOfDate() { upToDate_ = false; }
    /// Engine side: how to draw the current state when something reads a frame that was not drawn.
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
    /// Frames drawn since start (headless runs draw only the frames something reads).
    [[nodiscard]] std::int64_t FramesDrawn() const { return framesDrawn_; }
    /// Whether a capture waits for the end of this frame (so the frame must be drawn).
    [[nodiscard]] bool HasPendingCaptures() const { return !captures_.empty(); }
    /// Draws the `source` region of a sprite's texture (texture pixels from the top-left) over the
    /// rectangle `local` of a space that `toScreen` maps to screen pixels, tinted.
    /// `owner` and `part` name who draws it and which of its pieces it is (see `Quad::owner`).
    void DrawQuad(const Sprite& sprite, Rect source, const Affine2& toScreen, Rect local, Color tint, const void* owner = nullptr, int part = 0);
    /// Later draws land only inside `screenRect` (screen pixels from the lower-left, rounded to
    /// whole pixels); an empty rectangle hides them and nullopt lifts the clip.
    void SetClipRect(std::optional<Rect> screenRect);
    /// The frame's pixels inside `region` (screen pixels from the lower-left), or the whole
    /// window, sides included; a frame that was not drawn is drawn first, so what is read is
    /// what the game shows now.
    [[nodiscard]] Bitmap ReadPixels(std::optional<Rect> region = std::nullopt);
    /// Writes the frame's pixels inside `region` (screen pixels from the lower-left), or the whole
    /// window, as a
    /// 24-bit RGB PNG, drawing it first as `ReadPixels` does; false (one error line) when it cannot.
    bool SaveFrame(const std::filesystem::path& file, std::optional<Rect> region = std::nullopt);
    /// Writes the finished frame (or a region of it) to a PNG file when the frame ends, then runs
    /// `onWritten` (which may be empty) if the whole file was written.
    void RequestCapture(std::filesystem::path file, std::optional<Rect> region = std::nullopt, std::function<void()> onWritten = {});
    /// Carries out the captures asked for this frame, then shows the frame when it was drawn.
    void FinishFrame();

private:
    struct Capture {
        std::filesystem::path file;
        std::optional<Rect> region;
        std::function<void()> onWritten;
    };

    Graphics(std::unique_ptr<Renderer> renderer, bool software);
    /// Draws a sprite renderer through `view`, the main camera's world-to-screen map.
    void Draw(const SpriteRenderer& renderer, const Affine2& view);
    /// The output pixels of a screen region of the frame as the game stands now.
    [[nodiscard]] PixelRect CurrentFrameRegion(std::optional<Rect> region);
    /// Sends the `source` region of a texture, laid over `local` of a space `toScreen` maps to
    /// screen pixels, to the renderer, on behalf of `owner`'s `part` (see `Quad::owner`).
    void Submit(const Texture& texture, Rect source, const Affine2& toScreen, Rect local, Color tint, Color additional, const void* owner, int part);
    /// Fills the window beside the column with the side scenery and the shade at its edges.
    void DrawSides();
    /// Screen pixels (the column's, from its lower-left) to output pixels (from the top-left).
    [[nodiscard]] Affine2 ScreenToDevice() const;
    /// What the game's draws are clipped to: the clip asked for, else the column when the window
    /// is wider than it.
    [[nodiscard]] std::optional<PixelRect> GameClip() const;

    std::unique_ptr<Renderer> renderer_;
    bool software_;
    int width_;
    int height_;
    PixelRect column_;
    std::shared_ptr<const Sprite> sideScenery_;
    std::shared_ptr<const Texture> edgeShade_;
    std::vector<SpriteRenderer*> renderers_;
    std::vector<SpriteRenderer*> drawOrder_;
    std::vector<Camera*> cameras_;
    std::vector<Capture> captures_;
    std::map<std::string, std::weak_ptr<const Texture>> textures_;
    std::optional<PixelRect> clip_;
    std::function<void()> redraw_;
    std::int64_t framesDrawn_ = 0;
    bool frameOpen_ = false;
    bool drawnThisFrame_ = false;
    bool upToDate_ = false;
};

/// The textures of the pictures at `relatives` inside the application's asset folders, decoded side
/// by side; hold them while making sprites of them, and those sprites share them.
std::vector<std::shared_ptr<const Texture>> LoadTextureAssets(const std::vector<std::filesystem::path>& relatives);

/// A sprite of the whole picture at `relative` inside the application's asset folders; nullptr
/// (and one error line) when no folder has it or it cannot be read.
std::shared_ptr<const Sprite> LoadSpriteAsset(const std::filesystem::path& relative, float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f});

}  // namespace engine
