#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

struct SDL_FPoint;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Camera;
class SpriteRenderer;

/// Draws the frame: every enabled sprite renderer through the main camera, sorted by sorting
/// order, then farther depth first, then creation. The same code draws to a window (SDL's GPU
/// renderer) and, headless, to an offscreen surface (SDL's software renderer).
class Graphics {
public:
    /// Draws offscreen at `width` x `height` pixels.
    static std::unique_ptr<Graphics> CreateHeadless(int width, int height);
    /// Draws into the window (which stays owned by the caller and must outlive this).
    static std::unique_ptr<Graphics> CreateForWindow(SDL_Window* window);

    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    /// The texture in a PNG file, loaded once and shared; nullptr (and one error line) when
    /// the file cannot be read.
    std::shared_ptr<const Texture> LoadTexture(const std::filesystem::path& file);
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

    /// Output size in pixels.
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    /// Follows a window that changed size.
    void Resize(int width, int height);

    /// Clears and draws the world (not yet shown).
    void RenderFrame();
    /// Draws the `source` region of a sprite's texture (texture pixels from the top-left) over the
    /// rectangle `local` of a space that `toScreen` maps to screen pixels, tinted.
    void DrawQuad(const Sprite& sprite, Rect source, const Affine2& toScreen, Rect local, Color tint);
    /// Later draws land only inside `screenRect` (screen pixels from the lower-left, rounded to
    /// whole pixels); an empty rectangle hides them and nullopt lifts the clip.
    void SetClipRect(std::optional<Rect> screenRect);
    /// The drawn frame's pixels inside `region` (screen pixels from the lower-left), or all.
    [[nodiscard]] Bitmap ReadPixels(std::optional<Rect> region = std::nullopt) const;
    /// Writes the finished frame (or a region of it) to a PNG file when the frame ends.
    void RequestCapture(std::filesystem::path file, std::optional<Rect> region = std::nullopt);
    /// Carries out the captures asked for this frame, then shows the frame.
    void FinishFrame();

private:
    struct Capture {
        std::filesystem::path file;
        std::optional<Rect> region;
    };

    Graphics(SDL_Renderer* renderer, SDL_Surface* surface, int width, int height);
    std::shared_ptr<const Texture> MakeTexture(const Bitmap& image, const std::filesystem::path& source, bool withSilhouette);
    void Draw(const SpriteRenderer& renderer, const Camera& camera) const;
    /// Sets how a texture's next copies are tinted and blended.
    void SetLook(const Texture& texture, Color tint) const;
    void Blit(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& destination, double angle, const SDL_FPoint& center,
              int flip) const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // the offscreen target when headless
    int width_;
    int height_;
    std::vector<SpriteRenderer*> renderers_;
    std::vector<SpriteRenderer*> drawOrder_;
    std::vector<Camera*> cameras_;
    std::vector<Capture> captures_;
    std::map<std::string, std::weak_ptr<const Texture>> textures_;
    bool clippedAway_ = false;
};

/// A sprite of the whole picture at `relative` inside the application's asset folders; nullptr
/// (and one error line) when no folder has it or it cannot be read.
std::shared_ptr<const Sprite> LoadSpriteAsset(const std::filesystem::path& relative, float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f});

}  // namespace engine
