/*
 * Builds each frame and keeps the textures it is drawn from. `RenderFrame` opens a frame, paints
 * the sides and sends the sorted sprites through the main camera; `DrawQuad` adds to it until
 * `EndFrame`, and `FinishFrame` writes the captures and presents. Sprites and quads meet in
 * `Submit`, which maps texture pixels to output pixels and sets the clip, while `DrawSides` goes
 * straight to the renderer. Three flags carry the state: a frame is open, one was drawn since the
 * last present, and the drawn one still shows the game.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/Services.h"
#include "engine/core/Assert.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gpu/GpuRenderer.h"
#include "engine/render/software/SoftwareRenderer.h"

namespace engine {

namespace {

// Starting capacity of the two renderer lists, not a limit: they grow past it.
constexpr std::size_t kExpectedRenderers = 512;
// The shade the column casts on each side: how far it reaches as a share of the window's height,
// and how dark it starts at the column's edge.
constexpr float kEdgeShadeReach = 0.05f;
constexpr float kEdgeShadeOpacity = 0.45f;
constexpr int kEdgeShadeTexels = 64;

PixelRect ColumnRect(int width, int height) {
    const WindowColumn column = ColumnOfWindow(width, height);
    return {column.left, 0, column.width, column.height};
}

// Black fading out to the right, eased so the shade has no visible end.
Bitmap EdgeShadePixels() {
    Bitmap shade{kEdgeShadeTexels, 1, std::vector<std::uint8_t>(static_cast<std::size_t>(kEdgeShadeTexels) * 4, 0)};
    for (int x = 0; x < kEdgeShadeTexels; ++x) {
        // Sampled at the texel's centre and squared below: the first texel gets alpha 113 (255 *
        // 0.45 * 0.992 * 0.992) and the last rounds to 0. The colour bytes stay zero, which is the
        // black.
        const float away = 1.0f - (static_cast<float>(x) + 0.5f) / kEdgeShadeTexels;
        shade.rgba[static_cast<std::size_t>(x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(255.0f * kEdgeShadeOpacity * away * away));
    }
    return shade;
}

// Draw order: sorting order, then farther first, then the order of creation.
bool DrawsBefore(const SpriteRenderer* a, const SpriteRenderer* b) {
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    const float depthA = a->GetTransform().Position().z;
    const float depthB = b->GetTransform().Position().z;
    if (depthA != depthB) return depthA > depthB;
    // `std::sort` does not keep equal elements in order, so without this last test two sprites of
    // the same order and depth could swap places from one frame to the next.
    return a->InstanceId() < b->InstanceId();
}

}  // namespace

std::unique_ptr<Graphics> Graphics::CreateHeadless(int width, int height) {
    // The constructor is private, so `std::make_unique` cannot reach it. No window is passed, as
    // the frame stays in memory.
    return std::unique_ptr<Graphics>(new Graphics(std::make_unique<SoftwareRenderer>(width, height, nullptr), true));
}

std::unique_ptr<Graphics> Graphics::CreateForWindow(SDL_Window* window) {
    if (auto gpu = GpuRenderer::Create(window)) return std::unique_ptr<Graphics>(new Graphics(std::move(gpu), false));
    Log::Warning("No GPU renderer for the window; drawing in software");
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    // Asked for before the software renderer is made, so a window that cannot be drawn into gives
    // the caller nullptr and an error line.
    if (SDL_GetWindowSurface(window) == nullptr) {
        Log::Error("Cannot draw into the window: {0}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Graphics>(new Graphics(std::make_unique<SoftwareRenderer>(width, height, window), true));
}

// Members are initialised in the order the class declares them, whatever this list says:
// `renderer_` comes first, so the sizes can be read from it, and `column_` follows the sizes it is
// computed from. Keep that order in the header.
Graphics::Graphics(std::unique_ptr<Renderer> renderer, bool software)
    : renderer_(std::move(renderer)),
      software_(software),
      width_(renderer_->Width()),
      height_(renderer_->Height()),
      column_(ColumnRect(width_, height_)) {
    renderers_.reserve(kExpectedRenderers);
    drawOrder_.reserve(kExpectedRenderers);
}

Graphics::~Graphics() {
    // Both lists hold plain pointers that objects take out by unregistering, which needs this
    // object alive.
    ORCHARD_ASSERT(renderers_.empty() && cameras_.empty(), "Destroy every object before the graphics go.");
    // The cache holds weak pointers, so this frees no texture. The scenery and the edge shade are
    // declared after `renderer_` and so are released before it.
    textures_.clear();
}

std::shared_ptr<const Texture> Graphics::LoadTexture(const std::filesystem::path& file) {
    // The normalised path is the key, so `a/../b.png` and `b.png` share one texture. A file whose
    // header cannot be read leaves an empty entry, and the next call tries the file again.
    std::weak_ptr<const Texture>& cached = textures_[file.lexically_normal().string()];
    if (auto texture = cached.lock()) return texture;
    const std::optional<PictureSize> size = ReadPngSize(file);
    if (!size) return nullptr;
    // Made writable, as the renderer puts the pixels in place later; handed out as const.
    std::shared_ptr<const Texture> texture = std::make_shared<Texture>(size->width, size->height, file, renderer_.get());
    cached = texture;
    return texture;
}

// The result has one entry per file in the order given, nullptr for a file that failed. It also
// keeps the textures alive while `waiting` points at them.
std::vector<std::shared_ptr<const Texture>> Graphics::LoadTextures(const std::vector<std::filesystem::path>& files) {
    std::vector<std::shared_ptr<const Texture>> textures;
    textures.reserve(files.size());
    std::vector<const Texture*> waiting;
    for (const std::filesystem::path& file : files) {
        textures.push_back(LoadTexture(file));
        const Texture* texture = textures.back().get();
        // A file listed twice gives the same texture twice; the search lets it in once, so it is
        // decoded once and takes its pixels once. Textures already decoded are left alone.
        if (texture && !texture->IsDecoded() && std::find(waiting.begin(), waiting.end(), texture) == waiting.end()) waiting.push_back(texture);
    }
    // Decoding (zlib inflating) is most of the cost of loading and each file is separate, so the
    // machine's cores share it; the pixels go to the textures here, on the main thread, as
    // renderers need.
    std::vector<DecodedPng> decoded(waiting.size());
    std::atomic<std::size_t> next{0};
    // SDL works out the processor's features on first use, without a lock, and the decoders ask
    // for them (for the pixels' alignment): threads racing there can leave features out for good,
    // and SDL then finds no sound converter for the machine. Asked here first, on this thread.
    SDL_HasSSE2();
    const auto decode = [&] {
        // The atomic counter hands each index to one thread, so no two threads write the same slot
        // of `decoded` and no lock is needed. A slow file holds up only its own thread while the
        // others go on.
        for (std::size_t at = next++; at < waiting.size(); at = next++) decoded[at] = DecodePng(waiting[at]->Source());
    };
    // This thread decodes too, hence one helper fewer: 10 files on 8 cores start 7 helpers. The
    // core count may be reported as 0, so it is raised to 1, and with no files nothing is
    // subtracted, as 0 - 1 would wrap to a huge unsigned number.
    const std::size_t helpers = std::min<std::size_t>(waiting.size(), std::max(1u, std::thread::hardware_concurrency())) - (waiting.empty() ? 0 : 1);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(decode);
    decode();
    // Every helper must be done before the pixels are handed over below; the threads also use this
    // function's locals by reference.
    for (std::thread& thread : threads) thread.join();
    // Each decoded file goes as soon as its texture has it, so only one picture is ever held twice.
    for (std::size_t i = 0; i < waiting.size(); ++i) waiting[i]->TakePixels(std::move(decoded[i]));
    return textures;
}

std::shared_ptr<const Sprite> Graphics::LoadSprite(const std::filesystem::path& file, float pixelsPerUnit, Vector2 pivot) {
    auto texture = LoadTexture(file);
    if (!texture) return nullptr;
    // Taken before the texture is moved into the sprite on the next line, after which `texture` is
    // null.
    const Rect region{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<const Sprite>(Sprite{std::move(texture), region, pivot, pixelsPerUnit, {}});
}

std::shared_ptr<const Texture> Graphics::CreateTexture(const Bitmap& image) { return renderer_->CreateTexture(PixelView::Of(image), {}, true); }

std::shared_ptr<const Texture> Graphics::CreateBlankTexture(int width, int height) {
    const Bitmap clear{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0)};
    return renderer_->CreateTexture(PixelView::Of(clear), {}, false);
}

bool Graphics::UpdateTexture(const Texture& texture, int x, int y, const Bitmap& pixels) {
    // Nothing to replace counts as success, and the renderer is not asked.
    if (pixels.Empty()) return true;
    return renderer_->UpdateTexture(texture, x, y, pixels);
}

void Graphics::Register(SpriteRenderer& renderer) { renderers_.push_back(&renderer); }

void Graphics::Unregister(SpriteRenderer& renderer) { std::erase(renderers_, &renderer); }

// Cameras stay in the order they were enabled and the front one is the main camera, so when it
// unregisters the next in line takes over.
void Graphics::Register(Camera& camera) { cameras_.push_back(&camera); }

void Graphics::Unregister(Camera& camera) { std::erase(cameras_, &camera); }

void Graphics::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    column_ = ColumnRect(width, height);
    renderer_->Resize(width, height);
    // Whatever was drawn had the old size, so the next read draws again.
    upToDate_ = false;
}

void Graphics::SetSideScenery(std::shared_ptr<const Sprite> picture) {
    sideScenery_ = std::move(picture);
    upToDate_ = false;
}

Affine2 Graphics::ScreenToDevice() const {
    // Flips y and moves the origin to the column's lower-left corner. With a column at x 200, from
    // row 0 and 1000 high, screen point (10, 20) becomes output point (210, 980).
    return {1.0f, 0.0f, 0.0f, -1.0f, static_cast<float>(column_.x), static_cast<float>(column_.y + column_.height)};
}

std::optional<PixelRect> Graphics::GameClip() const {
    // The clip asked for was already cut to the column in `SetClipRect`, so it can stand alone
    // here.
    if (clip_) return clip_;
    if (column_.width < width_) return column_;
    return std::nullopt;
}

void Graphics::DrawSides() {
    if (column_.width >= width_ || height_ <= 0) return;
    const float columnLeft = static_cast<float>(column_.x);
    const float columnRight = static_cast<float>(column_.x + column_.width);
    // Maps texture pixels straight to output pixels. Rows run down in both, so there is no flip as
    // in `Submit`, and the y offset puts the region's top at row 0. No clip is set, since these
    // quads lie outside the column.
    const auto place = [&](const Texture& texture, Rect source, float scaleX, float scaleY, float offsetX, const void* owner, int part) {
        Quad quad;
        quad.texture = &texture;
        quad.source = source;
        quad.toDevice = {scaleX, 0.0f, 0.0f, scaleY, offsetX, -source.y * scaleY};
        quad.tint = Color::White();
        quad.owner = owner;
        quad.part = part;
        renderer_->Draw(quad);
    };
    if (const Sprite* scenery = sideScenery_.get(); scenery && scenery->texture && scenery->region.width > 0.0f && scenery->region.height > 0.0f) {
        const Rect source = scenery->region;
        // The region is scaled to the window's height and its width follows: 400 x 500 pixels in a
        // window 1000 high give a scale of 2 and tiles 800 wide.
        const float scale = static_cast<float>(height_) / source.height;
        const float tile = source.width * scale;
        // Copies alternate mirrored and upright away from each edge, so neighbours always meet
        // at the same column of the picture.
        int part = 0;
        for (int copy = 0; columnLeft - copy * tile > 0.0f; ++copy) {
            const float right = columnLeft - copy * tile;
            // The copy touching the column is the mirrored one. A negative scale makes x run
            // leftwards, so the offset is where the region's left edge lands: `right` here, and
            // `left + tile` on the other side.
            const bool mirrored = copy % 2 == 0;
            place(*scenery->texture, source, mirrored ? -scale : scale, scale,
                  mirrored ? right + source.x * scale : right - tile - source.x * scale, this, part++);
        }
        // `part` goes on counting from the left side, so each copy keeps a number of its own under
        // the same owner.
        for (int copy = 0; columnRight + copy * tile < static_cast<float>(width_); ++copy) {
            const float left = columnRight + copy * tile;
            const bool mirrored = copy % 2 == 0;
            place(*scenery->texture, source, mirrored ? -scale : scale, scale,
                  mirrored ? left + tile + source.x * scale : left - source.x * scale, this, part++);
        }
    }
    // Made the first time the window is wider than the column, then kept. If it cannot be made,
    // the sides go without a shade and the next frame tries again.
    if (!edgeShade_) edgeShade_ = CreateTexture(EdgeShadePixels());
    if (!edgeShade_) return;
    const Rect shadeSource{0.0f, 0.0f, static_cast<float>(kEdgeShadeTexels), 1.0f};
    // A window 1000 high gives a reach of 50 pixels, stretching each texel to about 0.78. Sides
    // only 30 pixels wide cut it to 30, so the shade never runs past the window's edge.
    const float reach = std::min(kEdgeShadeReach * static_cast<float>(height_), columnLeft);
    const float stretch = reach / static_cast<float>(kEdgeShadeTexels);
    const auto tall = static_cast<float>(height_);
    // The negative stretch mirrors the shade, putting its darkest texel against the column on this
    // side as well.
    place(*edgeShade_, shadeSource, -stretch, tall, columnLeft, edgeShade_.get(), 0);
    place(*edgeShade_, shadeSource, stretch, tall, columnRight, edgeShade_.get(), 1);
}

void Graphics::RenderFrame() {
    // A frame left open is closed properly first, so it is counted and the renderer sees its begin
    // and end in pairs.
    if (frameOpen_) EndFrame();
    const Camera* camera = MainCamera();
    renderer_->BeginFrame(camera ? camera->BackgroundColor() : Color::Black());
    frameOpen_ = true;
    // A clip lasts for one frame at most; one left from the last frame would cut this frame's
    // sprites.
    clip_.reset();
    DrawSides();
    // Without a camera the frame is black with its sides drawn, and it stays open for quads.
    if (!camera) return;
    // Sorts a copy, leaving the registration list as it is; the copy keeps its memory from frame
    // to frame.
    drawOrder_.assign(renderers_.begin(), renderers_.end());
    std::sort(drawOrder_.begin(), drawOrder_.end(), DrawsBefore);
    const Affine2 view = camera->WorldToScreen();
    for (const SpriteRenderer* renderer : drawOrder_) Draw(*renderer, view);
}

void Graphics::EndFrame() {
    // Makes a second call harmless, so callers need not track whether the frame was already
    // closed.
    if (!frameOpen_) return;
    renderer_->EndFrame();
    ++framesDrawn_;
    frameOpen_ = false;
    drawnThisFrame_ = true;
    upToDate_ = true;
}

void Graphics::Draw(const SpriteRenderer& renderer, const Affine2& view) {
    const Sprite* sprite = renderer.GetSprite().get();
    if (!sprite || !sprite->texture) return;
    const Color tint = renderer.GetColor();
    const float alpha = Clamp01(tint.a * renderer.Alpha());
    if (alpha <= 0.0f) return;
    // Sprite units around the pivot, mirrored about it when flipped, then the object's pose,
    // then the camera's view in screen pixels.
    const Vector2 size = sprite->WorldSize();
    // A sprite 2 x 1 units with its pivot at (0.5, 0.5) gets the rectangle from (-1, -0.5) to (1,
    // 0.5), which puts the pivot at the object's origin.
    const Rect local{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
    const Affine2 flip{renderer.FlipX() ? -1.0f : 1.0f, 0.0f, 0.0f, renderer.FlipY() ? -1.0f : 1.0f, 0.0f, 0.0f};
    // `Then` applies its argument first, so the chain reads from right to left; moving the flip
    // elsewhere would mirror about another point than the pivot.
    const Affine2 toScreen = view.Then(renderer.GetTransform().LocalToWorld()).Then(flip);
    Submit(*sprite->texture, sprite->region, toScreen, local, tint.WithAlpha(alpha), renderer.AdditionalColor(), &renderer, 0);
}

void Graphics::DrawQuad(const Sprite& sprite, Rect source, const Affine2& toScreen, Rect local, Color tint, const void* owner, int part) {
    if (!sprite.texture || tint.a <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) return;
    Submit(*sprite.texture, source, toScreen, local, tint, Color::Clear(), owner, part);
}

void Graphics::Submit(const Texture& texture, Rect source, const Affine2& toScreen, Rect local, Color tint, Color additional, const void* owner,
                      int part) {
    // Draws made while no frame is open are dropped without a message, so `RenderFrame` has to
    // come before any `DrawQuad`.
    if (!frameOpen_ || source.width <= 0.0f || source.height <= 0.0f) return;
    if (clip_ && clip_->Empty()) return;
    // Texture pixels (rows down) onto the local rectangle (y up), then to screen pixels, then to
    // output pixels, whose rows run down from the top.
    const float toLocalX = local.width / source.width;
    const float toLocalY = local.height / source.height;
    // For a 64 x 32 source at (0, 0) over the rectangle from (-1, -0.5) to (1, 0.5), both factors
    // are 0.03125: texel (0, 0) lands at (-1, 0.5), the top-left, and row 32 at y -0.5.
    const Affine2 texelToLocal{toLocalX, 0.0f, 0.0f, -toLocalY, local.x - source.x * toLocalX, local.y + (source.y + source.height) * toLocalY};
    Quad quad;
    quad.texture = &texture;
    quad.source = source;
    quad.toDevice = ScreenToDevice().Then(toScreen).Then(texelToLocal);
    quad.tint = tint;
    // Only the colour channels are passed on; an alpha set in the additional colour is dropped.
    quad.additional = additional.WithAlpha(0.0f);
    quad.clip = GameClip();
    quad.owner = owner;
    quad.part = part;
    renderer_->Draw(quad);
}

void Graphics::SetClipRect(std::optional<Rect> screenRect) {
    if (!screenRect) {
        clip_.reset();
        return;
    }
    // The edges are rounded, not the size, so rectangles that share an edge still meet exactly: x
    // 10.4 and width 10.2 give edges 10 and 21, a width of 11.
    const int left = static_cast<int>(std::lround(screenRect->x));
    const int right = static_cast<int>(std::lround(screenRect->x + screenRect->width));
    const int bottom = static_cast<int>(std::lround(screenRect->y));
    const int top = static_cast<int>(std::lround(screenRect->y + screenRect->height));
    const int columnTop = column_.y + column_.height;
    // Output rows count from the top, so the upper edge becomes the first row: in a column 1000
    // high from row 0, a rectangle from y 100 to 300 starts at row 700. A negative size becomes an
    // empty clip, which hides what follows.
    clip_ = PixelRect{column_.x + left, columnTop - top, std::max(0, right - left), std::max(0, top - bottom)}.Intersect(column_);
}

PixelRect Graphics::CurrentFrameRegion(std::optional<Rect> region) {
    // Draws the current state if the last frame no longer shows it. A frame still open is then
    // closed, so after a read further quads are dropped until the next `RenderFrame`.
    if (!upToDate_ && redraw_) redraw_();
    if (frameOpen_) EndFrame();
    const PixelRect window{0, 0, width_, height_};
    if (!region) return window;
    // Screen regions count from the column's bottom; the output counts rows from the top.
    const int columnTop = column_.y + column_.height;
    const PixelRect asked{column_.x + static_cast<int>(std::lround(region->x)), static_cast<int>(std::lround(columnTop - region->y - region->height)),
                          static_cast<int>(std::lround(region->width)), static_cast<int>(std::lround(region->height))};
    // A region can reach the column only, while asking for none gives the whole window with its
    // sides.
    return asked.Intersect(column_);
}

Bitmap Graphics::ReadPixels(std::optional<Rect> region) {
    const PixelRect clipped = CurrentFrameRegion(region);
    if (clipped.Empty()) return {};
    return renderer_->ReadPixels(clipped);
}

bool Graphics::SaveFrame(const std::filesystem::path& file, std::optional<Rect> region) {
    const PixelRect clipped = CurrentFrameRegion(region);
    if (clipped.Empty()) {
        Log::Error("Cannot write {0}: the region is outside the screen.", file.string());
        return false;
    }
    // A texture of the file that still waits for its pixels shows what the file held when it was
    // loaded, as if it had been decoded then.
    if (const auto held = textures_.find(file.lexically_normal().string()); held != textures_.end()) {
        if (const auto loaded = held->second.lock()) loaded->Decode();
    }
    return renderer_->SavePng(clipped, file);
}

void Graphics::RequestCapture(std::filesystem::path file, std::optional<Rect> region, std::function<void()> onWritten) {
    captures_.push_back({std::move(file), region, std::move(onWritten)});
}

void Graphics::FinishFrame() {
    if (frameOpen_) EndFrame();
    // Taken out first: a capture asked for by `onWritten` is the next frame's.
    const std::vector<Capture> captures = std::exchange(captures_, {});
    for (const Capture& capture : captures) {
        // `onWritten` runs only after a successful save, and a failed capture does not stop the
        // ones after it.
        if (SaveFrame(capture.file, capture.region) && capture.onWritten) capture.onWritten();
    }
    // Checked after the captures, because saving one may itself have drawn the frame.
    if (drawnThisFrame_) renderer_->Present();
    drawnThisFrame_ = false;
}

std::vector<std::shared_ptr<const Texture>> LoadTextureAssets(const std::vector<std::filesystem::path>& relatives) {
    std::vector<std::filesystem::path> files;
    files.reserve(relatives.size());
    for (const std::filesystem::path& relative : relatives) {
        std::filesystem::path file = GetApplication().FindAsset(relative);
        // Pictures no folder has are left out, so the result can be shorter than `relatives` and
        // its positions need not match; a file that is found but unreadable still takes a place,
        // as nullptr.
        if (!file.empty()) files.push_back(std::move(file));
    }
    return GetGraphics().LoadTextures(files);
}

std::shared_ptr<const Sprite> LoadSpriteAsset(const std::filesystem::path& relative, float pixelsPerUnit, Vector2 pivot) {
    const std::filesystem::path file = GetApplication().FindAsset(relative);
    return file.empty() ? nullptr : GetGraphics().LoadSprite(file, pixelsPerUnit, pivot);
}

}  // namespace engine
