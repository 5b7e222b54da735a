/*
 * Puts textured quads on the screen through an SDL renderer, keeping on the CPU only the work SDL
 * cannot do itself. Create picks the SDL renderer and hands it to the object, which owns it until
 * destruction. FillTexture uploads pixels and records whether they are opaque, which Draw later
 * uses to choose a blend mode. A frame runs BeginFrame, then Draw for each quad, then Present.
 * Draw sets clip, colour and alpha, and Copy turns the quad's matrix into the rectangle, angle and
 * flip that SDL accepts. SilhouetteOf supplies the second texture for brightened quads, made on
 * first need and kept in the Texture.
 */
#include "engine/render/gpu/GpuRenderer.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

/// A plain-white copy of RGBA pixels that keeps their alpha, blended by adding.
SDL_Texture* CreateSilhouette(SDL_Renderer* renderer, const std::uint8_t* rgba, int width, int height, int pitch) {
    // Packed tightly at width * 4 bytes a row whatever the source pitch, which is why the upload
    // below passes width * 4.
    std::vector<std::uint8_t> white(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* out = &white[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
            out[0] = out[1] = out[2] = 255;
            out[3] = row[x * 4 + 3];
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, white.data(), width * 4);
    // Set once here: Draw changes only the silhouette's colour and alpha, so adding stays in force
    // for every later copy.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

// The hint has to come before the renderer is created, since SDL reads it at creation. On each
// failure path the half-made renderer is destroyed or was null, so a nullptr result leaves nothing
// to free.
std::unique_ptr<GpuRenderer> GpuRenderer::Create(SDL_Window* window) {
    // Batching lets SDL hand the GPU a frame's copies together instead of one call each.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    // SDL hands out its own software renderer when told to (SDL_RENDER_DRIVER); ours draws faster.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    Log::Info("Drawing with SDL's {0} renderer", info.name);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The constructor is private, so make_unique cannot reach it; from here the object owns the
    // SDL renderer.
    return std::unique_ptr<GpuRenderer>(new GpuRenderer(renderer, width, height));
}

GpuRenderer::GpuRenderer(SDL_Renderer* renderer, int width, int height) : renderer_(renderer), width_(width), height_(height) {}

GpuRenderer::~GpuRenderer() { SDL_DestroyRenderer(renderer_); }

// On failure the texture keeps the fields it had, because they are assigned only after the upload
// has succeeded.
bool GpuRenderer::FillTexture(Texture& texture, const PixelView& image, bool withSilhouette) {
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!handle || SDL_UpdateTexture(handle, nullptr, image.rgba, image.pitch) != 0) {
        Log::Error("Cannot create a {0}x{1} texture: {2}", image.width, image.height, SDL_GetError());
        if (handle) SDL_DestroyTexture(handle);
        return false;
    }
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    // One pixel with alpha below 255 settles the answer, so both loops stop there; only a fully
    // opaque image is scanned to its end.
    bool opaque = true;
    for (int y = 0; y < image.height && opaque; ++y) {
        const std::uint8_t* row = image.Row(y);
        for (int x = 0; x < image.width && opaque; ++x) opaque = row[x * 4 + 3] == 255;
    }
    texture.handle_ = handle;
    texture.opaque_ = opaque;
    // A picture made in code has no file to make its white copy from later.
    if (withSilhouette) {
        texture.silhouette_ = CreateSilhouette(renderer_, image.rgba, image.width, image.height, image.pitch);
        texture.silhouetteTried_ = true;
    }
    return true;
}

// Replaces a rectangle of an existing texture with its top-left at x, y. The generation moves on
// only after a successful upload, so a failed one does not mark the texture as changed.
bool GpuRenderer::UpdateTexture(const Texture& texture, int x, int y, const Bitmap& pixels) {
    const SDL_Rect region{x, y, pixels.width, pixels.height};
    if (SDL_UpdateTexture(texture.Handle(), &region, pixels.rgba.data(), pixels.width * 4) != 0) {
        Log::Error("Cannot update a texture: {0}", SDL_GetError());
        return false;
    }
    ++const_cast<Texture&>(texture).generation_;
    return true;
}

// Changes only the size that Width and Height report; no SDL state is touched.
void GpuRenderer::Resize(int width, int height) {
    width_ = width;
    height_ = height;
}

void GpuRenderer::BeginFrame(Color background) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Must go with the SDL call above: Draw compares each quad's clip with clip_, so the two have
    // to agree or a needed change would be skipped.
    clip_.reset();
    SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(renderer_);
}

void GpuRenderer::Draw(const Quad& quad) {
    if (quad.texture == nullptr || quad.texture->Handle() == nullptr) return;
    if (quad.clip && quad.clip->Empty()) return;
    // A change of clip ends SDL's batch of copies, so it is only sent when it changes.
    if (quad.clip != clip_) {
        clip_ = quad.clip;
        if (clip_) {
            const SDL_Rect clip{clip_->x, clip_->y, clip_->width, clip_->height};
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
    }
    const Texture& texture = *quad.texture;
    const float alpha = Clamp01(quad.tint.a);
    // Clamped so that 1 - additional stays within 0 to 1. With tint 0.5 and additional 0.2, a
    // white texel gives 0.5 * 0.8 = 0.4 in the first copy, and the silhouette adds 0.2 for 0.6,
    // the same as 0.5 + 0.5 * 0.2.
    const float addR = Clamp01(quad.additional.r), addG = Clamp01(quad.additional.g), addB = Clamp01(quad.additional.b);
    SDL_Texture* handle = texture.Handle();
    // Blending an opaque picture drawn opaque comes out the same without it, for less work.
    SDL_SetTextureBlendMode(handle, texture.IsOpaque() && alpha >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, ToByte(quad.tint.r * (1.0f - addR)), ToByte(quad.tint.g * (1.0f - addG)), ToByte(quad.tint.b * (1.0f - addB)));
    SDL_SetTextureAlphaMod(handle, ToByte(alpha));
    Copy(handle, quad);
    if (!quad.Brightens()) return;
    if (SDL_Texture* silhouette = SilhouetteOf(texture)) {
        SDL_SetTextureColorMod(silhouette, ToByte(addR), ToByte(addG), ToByte(addB));
        SDL_SetTextureAlphaMod(silhouette, ToByte(alpha));
        // The same quad gives the same rectangle, angle and flip, so the white lands exactly over
        // the first copy.
        Copy(silhouette, quad);
    }
}

void GpuRenderer::Copy(SDL_Texture* texture, const Quad& quad) const {
    // SDL copies an upright rectangle, mirrored, then turned about its centre: split the map into
    // a turn and a scale per axis, a negative one being a mirror.
    const Affine2& m = quad.toDevice;
    // The length of the mapped x axis, so it is never negative; any mirror therefore ends up in
    // scaleY. Zero means the picture has no width, and returning then also avoids dividing by it.
    const float scaleX = std::hypot(m.a, m.b);
    if (scaleX == 0.0f) return;
    const float cosine = m.a / scaleX;
    const float sine = m.b / scaleX;
    // Undoes the turn on the mapped y axis. A quarter turn at scale 2 has a = 0, b = 2, c = -2, d
    // = 0, so cosine is 0, sine is 1 and scaleY is 2. A left-right mirror has a = -1, d = 1, which
    // gives a half turn with scaleY -1: turning by 180 degrees and flipping vertically is the same
    // as mirroring left to right.
    const float scaleY = -sine * m.c + cosine * m.d;
    const float width = scaleX * quad.source.width;
    const float height = std::abs(scaleY) * quad.source.height;
    // The centre is the one point that the turn and flip leave in place, so the unturned rectangle
    // is built around it and SDL pivots there.
    const Vector2 centre = m.Apply({quad.source.x + quad.source.width * 0.5f, quad.source.y + quad.source.height * 0.5f});
    const SDL_FRect destination{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    const SDL_FPoint pivot{width * 0.5f, height * 0.5f};
    const SDL_Rect source{static_cast<int>(quad.source.x), static_cast<int>(quad.source.y), static_cast<int>(quad.source.width),
                          static_cast<int>(quad.source.height)};
    const double angle = std::atan2(sine, cosine) * kDegreesPerRadian;
    const auto flip = scaleY < 0.0f ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    SDL_RenderCopyExF(renderer_, texture, &source, &destination, angle, &pivot, flip);
}

SDL_Texture* GpuRenderer::SilhouetteOf(const Texture& texture) const {
    // A null here means an earlier attempt gave nothing. Returning it as it is keeps a picture
    // without a usable source from being decoded again at each brightened draw.
    if (texture.silhouetteTried_) return texture.silhouette_;
    // Most pictures are never brightened, so their white copy is only made when one is.
    texture.silhouetteTried_ = true;
    if (texture.Source().empty()) return nullptr;
    const DecodedPng decoded = DecodePng(texture.Source());
    if (decoded.Empty()) return nullptr;
    const PixelView& pixels = decoded.Pixels();
    texture.silhouette_ = CreateSilhouette(renderer_, pixels.rgba, pixels.width, pixels.height, pixels.pitch);
    return texture.silhouette_;
}

// Call it after drawing and before Present, since SDL does not keep the back buffer's contents
// defined once it has been presented. A failed read gives an empty bitmap.
Bitmap GpuRenderer::ReadPixels(const PixelRect& region) const {
    Bitmap image{region.width, region.height, std::vector<std::uint8_t>(static_cast<std::size_t>(region.width) * static_cast<std::size_t>(region.height) * 4)};
    const SDL_Rect rect{region.x, region.y, region.width, region.height};
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), region.width * 4) != 0) {
        Log::Error("Cannot read the frame: {0}", SDL_GetError());
        return {};
    }
    return image;
}

bool GpuRenderer::SavePng(const PixelRect& region, const std::filesystem::path& file) const {
    // Writes colour only, so the alpha left in the frame does not reach the file.
    return engine::SavePng(ReadPixels(region), file, PngChannels::Rgb);
}

// The renderer was created with vertical sync, so this may wait for the display and so pace the
// caller's loop.
void GpuRenderer::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
