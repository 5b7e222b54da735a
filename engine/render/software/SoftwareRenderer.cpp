#include "engine/render/software/SoftwareRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/software/PictureShape.h"
#include "engine/render/software/PixelOps.h"
#include "engine/render/software/Rasterizer.h"

namespace engine {

namespace {

// Room for the draws of a busy frame (a full box, the HUD, a popup) before the lists grow.
constexpr std::size_t kExpectedQuads = 1024;
// Pictures larger than this share of the screen are drawn straight from their texture, not
// kept: they are the backdrop and the box, which the opening layer already keeps, and keeping
// them too would double the memory of a screen.
constexpr int kLargestKeptShareOfScreen = 4;
// What pictures not drawn in the current frame may hold, in screens' worth of pixels: room for
// the pictures of a turning fruit to be replaced in place, and a bound on memory.
constexpr float kPictureBudgetInScreens = 1.5f;
constexpr std::size_t kSmallestPictureBudget = 4u << 20;

/// 0 to 256, as `pixels::Modulation` scales.
[[nodiscard]] std::uint32_t Factor(float channel) { return static_cast<std::uint32_t>(std::lround(Clamp01(channel) * 256.0f)); }

[[nodiscard]] pixels::Modulation ModulationOf(const Quad& quad) {
    const float alpha = Clamp01(quad.tint.a);
    const float tint[3] = {quad.tint.r, quad.tint.g, quad.tint.b};
    const float add[3] = {Clamp01(quad.additional.r), Clamp01(quad.additional.g), Clamp01(quad.additional.b)};
    pixels::Modulation modulation;
    for (int c = 0; c < 3; ++c) {
        modulation.multiply[c] = Factor(Clamp01(tint[c]) * (1.0f - add[c]) * alpha);
        modulation.add[c] = Factor(add[c] * alpha);
    }
    modulation.multiply[3] = Factor(alpha);
    return modulation;
}

[[nodiscard]] std::size_t PictureBudget(int width, int height) {
    const auto screenBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
    return std::max(kSmallestPictureBudget, static_cast<std::size_t>(static_cast<float>(screenBytes) * kPictureBudgetInScreens));
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height, SDL_Window* window)
    : width_(width), height_(height), window_(window), pictures_(PictureBudget(width, height)) {
    frame_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pixels::Pack(0, 0, 0, 255));
    quads_.reserve(kExpectedQuads);
    lastQuads_.reserve(kExpectedQuads);
    row_.resize(static_cast<std::size_t>(width));
}

bool SoftwareRenderer::FillTexture(Texture& texture, const PixelView& image, bool) {
    bool opaque = true;
    // Filled as it is made rather than cleared first: a large picture's pages are touched once.
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.Row(y);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = row + x * 4;
            pixels.push_back(pixels::Premultiply(p[0], p[1], p[2], p[3]));
            opaque = opaque && p[3] == 255;
        }
    }
    texture.pixels_ = std::move(pixels);
    texture.opaque_ = opaque;
    return true;
}

bool SoftwareRenderer::UpdateTexture(const Texture& texture, int x, int y, const Bitmap& pixels) {
    if (x < 0 || y < 0 || x + pixels.width > texture.Width() || y + pixels.height > texture.Height()) {
        Log::Error("Cannot update a texture: the region {0},{1} {2}x{3} is outside it", x, y, pixels.width, pixels.height);
        return false;
    }
    if (texture.Pixels().empty()) {
        Log::Error("Cannot update the texture of {0}: it has no pixels", texture.Source().string());
        return false;
    }
    // The texture was made writable; sprites only hold it as const.
    auto& target = const_cast<Texture&>(texture);
    for (int row = 0; row < pixels.height; ++row) {
        for (int column = 0; column < pixels.width; ++column) {
            const std::uint8_t* p = pixels.PixelAt(column, row);
            target.pixels_[static_cast<std::size_t>(y + row) * static_cast<std::size_t>(texture.Width()) + static_cast<std::size_t>(x + column)] =
                pixels::Premultiply(p[0], p[1], p[2], p[3]);
        }
    }
    ++target.generation_;
    target.levels_.clear();
    return true;
}

void SoftwareRenderer::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    frame_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pixels::Pack(0, 0, 0, 255));
    std::vector<std::uint32_t>().swap(layer_);
    layerQuads_.clear();
    lastQuads_.clear();
    steadyOpenings_.fill(0);
    row_.resize(static_cast<std::size_t>(width));
    pictures_.Clear();
    pictures_.SetBudget(PictureBudget(width, height));
}

void SoftwareRenderer::BeginFrame(Color background) {
    background_ = background.WithAlpha(1.0f);
    lastQuads_.swap(quads_);
    quads_.clear();
    coveredByLayer_ = !layerQuads_.empty() && background_ == layerBackground_;
    if (!coveredByLayer_) Clear(frame_, background_);
}

void SoftwareRenderer::Draw(const Quad& quad) {
    if (quad.texture == nullptr || quad.texture->Pixels().empty()) return;
    quads_.push_back({quad, quad.texture->Id(), quad.texture->Generation()});
    if (coveredByLayer_) {
        const std::size_t index = quads_.size() - 1;
        if (index < layerQuads_.size() && layerQuads_[index] == quads_.back()) return;
        LayDownOpening(index);
    }
    DrawInto(quad, frame_);
}

void SoftwareRenderer::EndFrame() {
    if (coveredByLayer_) LayDownOpening(quads_.size());
    KeepOpeningLayer();
    pictures_.EndFrame();
}

void SoftwareRenderer::LayDownOpening(std::size_t count) {
    coveredByLayer_ = false;
    if (count == layerQuads_.size()) {
        std::copy(layer_.begin(), layer_.end(), frame_.begin());
        return;
    }
    Clear(frame_, background_);
    for (std::size_t i = 0; i < count; ++i) DrawInto(quads_[i].quad, frame_);
}

void SoftwareRenderer::KeepOpeningLayer() {
    // The opening that stayed the same through the last frames is likely to stay: keep it
    // composed. Waiting for it to hold a while keeps a fruit that rests for a moment out of the
    // layer, which would have to be composed again as soon as it moved.
    const auto [same, ignored] = std::mismatch(quads_.begin(), quads_.end(), lastQuads_.begin(), lastQuads_.end());
    const auto sameAsLast = static_cast<std::size_t>(same - quads_.begin());
    steadyOpenings_[steadyIndex_] = sameAsLast;
    steadyIndex_ = (steadyIndex_ + 1) % steadyOpenings_.size();
    const std::size_t steady = *std::min_element(steadyOpenings_.begin(), steadyOpenings_.end());
    const std::size_t kept = layerQuads_.size();
    // A first layer takes what stayed since the last frame; a layer that still holds grows only
    // by draws that stayed through all the last frames; one that no longer holds shrinks.
    std::size_t stable = kept;
    if (kept == 0) {
        stable = sameAsLast;
    } else if (sameAsLast < kept) {
        stable = steady;
    } else if (steady > kept) {
        stable = steady;
    }
    if (stable == 0) {
        layerQuads_.clear();
        std::vector<std::uint32_t>().swap(layer_);
        return;
    }
    // The layer may already hold the start of that opening; then only the rest is drawn onto it.
    const bool extends = kept > 0 && kept <= stable && background_ == layerBackground_ &&
                         std::equal(layerQuads_.begin(), layerQuads_.end(), quads_.begin());
    if (extends && kept == stable) return;
    std::size_t from = kept;
    if (!extends) {
        layer_.resize(frame_.size());
        Clear(layer_, background_);
        from = 0;
    }
    for (std::size_t i = from; i < stable; ++i) DrawInto(quads_[i].quad, layer_);
    layerQuads_.assign(quads_.begin(), quads_.begin() + static_cast<std::ptrdiff_t>(stable));
    layerBackground_ = background_;
}

void SoftwareRenderer::Clear(std::vector<std::uint32_t>& target, Color background) const {
    std::fill(target.begin(), target.end(), pixels::Pack(ToByte(background.r), ToByte(background.g), ToByte(background.b), 255));
}

void SoftwareRenderer::DrawInto(const Quad& quad, std::vector<std::uint32_t>& target) {
    const PictureShape shape = ShapeOf(quad);
    PixelRect visible = shape.place.Intersect({0, 0, width_, height_});
    if (quad.clip) visible = visible.Intersect(*quad.clip);
    const pixels::Modulation modulation = ModulationOf(quad);
    if (visible.Empty() || modulation.multiply[3] == 0) return;
    if (shape.IsOneToOne(quad.source)) {
        BlitOneToOne(quad, shape, visible, modulation, target);
        return;
    }
    const auto area = static_cast<long long>(shape.place.width) * shape.place.height;
    if (area * kLargestKeptShareOfScreen > static_cast<long long>(width_) * height_) {
        DrawDirect(quad, shape, visible, modulation, target);
        return;
    }
    // The picture depends on where it reads and how it is turned and sized, never on its look.
    PictureKey key;
    key.texture = quad.texture->Id();
    key.generation = quad.texture->Generation();
    key.source[0] = quad.source.x;
    key.source[1] = quad.source.y;
    key.source[2] = quad.source.width;
    key.source[3] = quad.source.height;
    std::copy(std::begin(shape.steps), std::end(shape.steps), std::begin(key.steps));
    key.width = shape.place.width;
    key.height = shape.place.height;
    bool fresh = false;
    const PictureCache::Picture picture = pictures_.Find(quad.owner, quad.part, key, shape.place.width, shape.place.height, shape.mostPixelsAtAnyTurn, shape.mostRowsAtAnyTurn, fresh);
    if (picture.pixels == nullptr) {
        DrawDirect(quad, shape, visible, modulation, target);
        return;
    }
    const int width = shape.place.width;
    if (fresh) {
        const Rasterizer rasterizer(*quad.texture, quad.source, shape);
        for (int row = 0; row < shape.place.height; ++row) {
            std::uint32_t* pixels = picture.pixels + static_cast<std::ptrdiff_t>(row) * width;
            rasterizer.RenderRow(row, 0, width, pixels);
            int first = 0;
            int end = width;
            while (first < end && pixels[first] == 0) ++first;
            while (end > first && pixels[end - 1] == 0) --end;
            picture.spans[row] = (static_cast<std::uint32_t>(first) << 16) | static_cast<std::uint32_t>(end);
        }
    }
    for (int row = visible.y; row < visible.y + visible.height; ++row) {
        const int pictureRow = row - shape.place.y;
        const std::uint32_t span = picture.spans[pictureRow];
        // Only the row's part that is not clear, within what is visible.
        const int left = std::max(visible.x, shape.place.x + static_cast<int>(span >> 16));
        const int right = std::min(visible.x + visible.width, shape.place.x + static_cast<int>(span & 0xffffu));
        if (right <= left) continue;
        const std::uint32_t* from = picture.pixels + static_cast<std::ptrdiff_t>(pictureRow) * width + (left - shape.place.x);
        BlendInto(from, row, {left, row, right - left, 1}, modulation, target);
    }
}

void SoftwareRenderer::BlitOneToOne(const Quad& quad, const PictureShape& shape, const PixelRect& visible, const pixels::Modulation& modulation,
                                    std::vector<std::uint32_t>& target) const {
    const Texture& texture = *quad.texture;
    const int sourceX = static_cast<int>(quad.source.x) + (visible.x - shape.place.x);
    const int sourceY = static_cast<int>(quad.source.y) + (visible.y - shape.place.y);
    for (int row = 0; row < visible.height; ++row) {
        const std::uint32_t* from = &texture.Pixels()[static_cast<std::size_t>(sourceY + row) * static_cast<std::size_t>(texture.Width()) + static_cast<std::size_t>(sourceX)];
        if (texture.IsOpaque() && modulation.IsIdentity()) {
            std::copy(from, from + visible.width, &target[static_cast<std::size_t>(visible.y + row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(visible.x)]);
        } else {
            BlendInto(from, visible.y + row, visible, modulation, target);
        }
    }
}

void SoftwareRenderer::DrawDirect(const Quad& quad, const PictureShape& shape, const PixelRect& visible, const pixels::Modulation& modulation,
                                  std::vector<std::uint32_t>& target) {
    const Rasterizer rasterizer(*quad.texture, quad.source, shape);
    for (int row = visible.y; row < visible.y + visible.height; ++row) {
        rasterizer.RenderRow(row - shape.place.y, visible.x - shape.place.x, visible.width, row_.data());
        BlendInto(row_.data(), row, visible, modulation, target);
    }
}

void SoftwareRenderer::BlendInto(const std::uint32_t* from, int row, const PixelRect& visible, const pixels::Modulation& modulation,
                                 std::vector<std::uint32_t>& target) const {
    std::uint32_t* to = &target[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(visible.x)];
    if (modulation.IsIdentity()) {
        pixels::BlendRow(from, to, visible.width);
    } else {
        pixels::BlendRowModulated(from, to, visible.width, modulation);
    }
}

Bitmap SoftwareRenderer::ReadPixels(const PixelRect& region) const {
    Bitmap image{region.width, region.height, std::vector<std::uint8_t>(static_cast<std::size_t>(region.width) * static_cast<std::size_t>(region.height) * 4)};
    for (int row = 0; row < region.height; ++row) {
        const std::uint32_t* from = &frame_[static_cast<std::size_t>(region.y + row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(region.x)];
        // The frame is opaque, so its premultiplied pixels are straight ones too.
        std::copy_n(reinterpret_cast<const std::uint8_t*>(from), static_cast<std::size_t>(region.width) * 4,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(row) * region.width * 4);
    }
    return image;
}

bool SoftwareRenderer::SavePng(const PixelRect& region, const std::filesystem::path& file) const {
    // The frame is opaque, so its premultiplied pixels are straight ones, written where they are.
    const auto* start = reinterpret_cast<const std::uint8_t*>(&frame_[static_cast<std::size_t>(region.y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(region.x)]);
    return engine::SavePng(PixelView{start, region.width, region.height, width_ * 4}, file, PngChannels::Rgb);
}

void SoftwareRenderer::Present() {
    if (window_ == nullptr) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    const int width = std::min(width_, surface->w);
    const int height = std::min(height_, surface->h);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, frame_.data(), width_ * 4, surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(window_);
}

std::size_t SoftwareRenderer::Bytes() const {
    return pictures_.Bytes() + (layer_.capacity() + frame_.capacity() + row_.capacity()) * sizeof(std::uint32_t);
}

}  // namespace engine
