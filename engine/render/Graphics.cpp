#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/core/Assert.h"
#include "engine/platform/Application.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

constexpr std::size_t kExpectedRenderers = 512;

Bitmap ImageOfSurface(const SDL_Surface& surface) {
    Bitmap image{surface.w, surface.h, std::vector<std::uint8_t>(static_cast<std::size_t>(surface.w) * surface.h * 4)};
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        std::copy(row, row + surface.w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * surface.w * 4);
    }
    return image;
}

bool IsOpaque(const Bitmap& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 255) return false;
    }
    return true;
}

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255.0f)); }

// Draw order: sorting order, then farther first, then the order of creation.
bool DrawsBefore(const SpriteRenderer* a, const SpriteRenderer* b) {
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    const float depthA = a->GetTransform().Position().z;
    const float depthB = b->GetTransform().Position().z;
    if (depthA != depthB) return depthA > depthB;
    return a->InstanceId() < b->InstanceId();
}

}  // namespace

std::unique_ptr<Graphics> Graphics::CreateHeadless(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error("Cannot create the offscreen renderer: {0}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Graphics>(new Graphics(renderer, surface, width, height));
}

std::unique_ptr<Graphics> Graphics::CreateForWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error("Cannot create a renderer for the window: {0}", SDL_GetError());
        return nullptr;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return std::unique_ptr<Graphics>(new Graphics(renderer, nullptr, width, height));
}

Graphics::Graphics(SDL_Renderer* renderer, SDL_Surface* surface, int width, int height)
    : renderer_(renderer), surface_(surface), width_(width), height_(height) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    renderers_.reserve(kExpectedRenderers);
    drawOrder_.reserve(kExpectedRenderers);
}

Graphics::~Graphics() {
    ORCHARD_ASSERT(renderers_.empty() && cameras_.empty(), "Destroy every object before the graphics go.");
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

std::shared_ptr<const Texture> Graphics::LoadTexture(const std::filesystem::path& file) {
    const std::string key = file.lexically_normal().string();
    if (auto cached = textures_[key].lock()) return cached;
    SDL_Surface* loaded = IMG_Load(key.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Cannot load the picture {0}: {1}", key, SDL_GetError());
        return nullptr;
    }
    SDL_LockSurface(rgba);
    const Bitmap pixels = ImageOfSurface(*rgba);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    auto texture = MakeTexture(pixels, file, false);
    if (texture) textures_[key] = texture;
    return texture;
}

std::shared_ptr<const Sprite> Graphics::LoadSprite(const std::filesystem::path& file, float pixelsPerUnit, Vector2 pivot) {
    auto texture = LoadTexture(file);
    if (!texture) return nullptr;
    const Rect region{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<const Sprite>(Sprite{std::move(texture), region, pivot, pixelsPerUnit, {}});
}

std::shared_ptr<const Texture> Graphics::CreateTexture(const Bitmap& image) { return MakeTexture(image, {}, true); }

std::shared_ptr<const Texture> Graphics::CreateBlankTexture(int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * height * 4, 0);
    if (!texture || SDL_UpdateTexture(texture, nullptr, clear.data(), width * 4) != 0) {
        Log::Error("Cannot create a {0}x{1} texture: {2}", width, height, SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<const Texture>(texture, nullptr, width, height, std::filesystem::path{}, false);
}

bool Graphics::UpdateTexture(const Texture& texture, int x, int y, const Bitmap& pixels) {
    if (pixels.Empty()) return true;
    const SDL_Rect region{x, y, pixels.width, pixels.height};
    if (SDL_UpdateTexture(texture.Handle(), &region, pixels.rgba.data(), pixels.width * 4) != 0) {
        Log::Error("Cannot update a texture: {0}", SDL_GetError());
        return false;
    }
    return true;
}

std::shared_ptr<const Texture> Graphics::MakeTexture(const Bitmap& image, const std::filesystem::path& source, bool withSilhouette) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4) != 0) {
        Log::Error("Cannot create a {0}x{1} texture: {2}", image.width, image.height, SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A picture made in code has no file to make its white copy from later.
    SDL_Texture* silhouette = withSilhouette ? CreateSilhouette(renderer_, image.rgba.data(), image.width, image.height, image.width * 4) : nullptr;
    return std::make_shared<const Texture>(texture, silhouette, image.width, image.height, source, IsOpaque(image));
}

void Graphics::Register(SpriteRenderer& renderer) { renderers_.push_back(&renderer); }

void Graphics::Unregister(SpriteRenderer& renderer) { std::erase(renderers_, &renderer); }

void Graphics::Register(Camera& camera) { cameras_.push_back(&camera); }

void Graphics::Unregister(Camera& camera) { std::erase(cameras_, &camera); }

void Graphics::Resize(int width, int height) {
    width_ = width;
    height_ = height;
}

void Graphics::RenderFrame() {
    const Camera* camera = MainCamera();
    const Color background = camera ? camera->BackgroundColor() : Color::Black();
    SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(renderer_);
    if (!camera) return;
    drawOrder_.assign(renderers_.begin(), renderers_.end());
    std::sort(drawOrder_.begin(), drawOrder_.end(), DrawsBefore);
    for (const SpriteRenderer* renderer : drawOrder_) Draw(*renderer, *camera);
}

void Graphics::Draw(const SpriteRenderer& renderer, const Camera& camera) const {
    const Sprite* sprite = renderer.GetSprite().get();
    if (!sprite || !sprite->texture) return;
    const Color tint = renderer.GetColor();
    const float alpha = Clamp01(tint.a * renderer.Alpha());
    if (alpha <= 0.0f) return;

    const Affine2& world = renderer.GetTransform().LocalToWorld();
    const Vector2 scale = world.Scale();
    const float pixelsPerUnit = camera.PixelsPerUnit();
    const Vector2 size = sprite->WorldSize();
    const float width = std::abs(scale.x) * size.x * pixelsPerUnit;
    const float height = std::abs(scale.y) * size.y * pixelsPerUnit;
    if (width <= 0.0f || height <= 0.0f) return;

    const bool mirrorX = (scale.x < 0.0f) != renderer.FlipX();
    const bool mirrorY = (scale.y < 0.0f) != renderer.FlipY();
    // The pivot in the drawn rectangle, whose y runs down the screen.
    const float pivotX = mirrorX ? 1.0f - sprite->pivot.x : sprite->pivot.x;
    const float pivotY = mirrorY ? sprite->pivot.y : 1.0f - sprite->pivot.y;
    const Vector3 anchor = camera.WorldToScreenPoint({world.tx, world.ty, 0.0f});
    const SDL_FPoint center{pivotX * width, pivotY * height};
    const SDL_FRect destination{anchor.x - center.x, static_cast<float>(height_) - anchor.y - center.y, width, height};
    const SDL_Rect source{static_cast<int>(sprite->region.x), static_cast<int>(sprite->region.y), static_cast<int>(sprite->region.width),
                          static_cast<int>(sprite->region.height)};
    const double angle = -world.RotationDegrees();
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);

    // Brightening towards white is two passes: the tint scaled down by the additional colour,
    // then a white silhouette added by it, which together give tint + (1 - tint) * additional.
    const Color add = renderer.AdditionalColor();
    const float addR = Clamp01(add.r), addG = Clamp01(add.g), addB = Clamp01(add.b);
    SDL_Texture* texture = sprite->texture->Handle();
    SetLook(*sprite->texture, {tint.r * (1.0f - addR), tint.g * (1.0f - addG), tint.b * (1.0f - addB), alpha});
    Blit(texture, source, destination, angle, center, flip);
    if (addR <= 0.0f && addG <= 0.0f && addB <= 0.0f) return;
    if (SDL_Texture* silhouette = sprite->texture->Silhouette(renderer_)) {
        SDL_SetTextureColorMod(silhouette, ToByte(addR), ToByte(addG), ToByte(addB));
        SDL_SetTextureAlphaMod(silhouette, ToByte(alpha));
        Blit(silhouette, source, destination, angle, center, flip);
    }
}

void Graphics::Blit(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& destination, double angle, const SDL_FPoint& center,
                    int flip) const {
    if (clippedAway_) return;
    // The software renderer turns every rotated or flipped copy through a temporary surface;
    // plain copies, most of a frame, skip that.
    if (angle == 0.0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, &source, &destination);
    } else {
        SDL_RenderCopyExF(renderer_, texture, &source, &destination, angle, &center, static_cast<SDL_RendererFlip>(flip));
    }
}

void Graphics::DrawQuad(const Sprite& sprite, Rect source, const Affine2& toScreen, Rect local, Color tint) {
    if (!sprite.texture || tint.a <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) return;
    const Vector2 scale = toScreen.Scale();
    const float width = std::abs(scale.x) * local.width;
    const float height = std::abs(scale.y) * local.height;
    // The quad's lower-left corner on the screen; the copy turns about it.
    const Vector2 corner = toScreen.Apply({local.x, local.y});
    const SDL_FRect destination{corner.x, static_cast<float>(height_) - corner.y - height, width, height};
    const SDL_FPoint pivot{0.0f, height};
    const SDL_Rect region{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width), static_cast<int>(source.height)};
    SetLook(*sprite.texture, tint);
    Blit(sprite.texture->Handle(), region, destination, -toScreen.RotationDegrees(), pivot, SDL_FLIP_NONE);
}

void Graphics::SetClipRect(std::optional<Rect> screenRect) {
    clippedAway_ = false;
    if (!screenRect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int left = static_cast<int>(std::lround(screenRect->x));
    const int right = static_cast<int>(std::lround(screenRect->x + screenRect->width));
    const int bottom = static_cast<int>(std::lround(screenRect->y));
    const int top = static_cast<int>(std::lround(screenRect->y + screenRect->height));
    // SDL reads an empty rectangle as no clip at all, so an empty one skips the drawing instead.
    clippedAway_ = right <= left || top <= bottom;
    if (clippedAway_) return;
    const SDL_Rect rect{left, height_ - top, right - left, top - bottom};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void Graphics::SetLook(const Texture& texture, Color tint) const {
    SDL_Texture* handle = texture.Handle();
    // Blending costs the software renderer most of a frame; an opaque picture drawn opaque
    // comes out the same without it.
    SDL_SetTextureBlendMode(handle, texture.IsOpaque() && tint.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(handle, ToByte(tint.a));
}

Bitmap Graphics::ReadPixels(std::optional<Rect> region) const {
    const Rect area = region.value_or(Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)});
    // Screen regions count from the bottom; the renderer counts rows from the top.
    SDL_Rect rect{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(height_ - area.y - area.height)),
                  static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
    SDL_Rect bounds{0, 0, width_, height_};
    SDL_Rect clipped;
    Bitmap image;
    if (!SDL_IntersectRect(&rect, &bounds, &clipped)) return image;
    image.width = clipped.w;
    image.height = clipped.h;
    image.rgba.resize(static_cast<std::size_t>(clipped.w) * clipped.h * 4);
    if (SDL_RenderReadPixels(renderer_, &clipped, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), clipped.w * 4) != 0) {
        Log::Error("Cannot read the frame: {0}", SDL_GetError());
        return {};
    }
    return image;
}

void Graphics::RequestCapture(std::filesystem::path file, std::optional<Rect> region) { captures_.push_back({std::move(file), region}); }

void Graphics::FinishFrame() {
    for (const Capture& capture : captures_) SavePng(ReadPixels(capture.region), capture.file);
    captures_.clear();
    if (!surface_) SDL_RenderPresent(renderer_);
}

std::shared_ptr<const Sprite> LoadSpriteAsset(const std::filesystem::path& relative, float pixelsPerUnit, Vector2 pivot) {
    const std::filesystem::path file = GetApplication().FindAsset(relative);
    return file.empty() ? nullptr : GetGraphics().LoadSprite(file, pixelsPerUnit, pivot);
}

}  // namespace engine
