/*
 * Decodes a file's pixels when they are first needed, passes them to the waiting renderer, and
 * builds smaller levels of the picture on demand. `waitingRenderer_` doubles as the mark that
 * decoding is still due. Const calls fill these mutable members without a lock, so they must not
 * run on several threads at once.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <utility>

#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

std::uint64_t nextTextureId = 1;

}  // namespace

Texture::Texture(int width, int height, std::filesystem::path source, Renderer* renderer)
    : width_(width), height_(height), source_(std::move(source)), waitingRenderer_(renderer), id_(nextTextureId++) {}

Texture::~Texture() {
    if (silhouette_) SDL_DestroyTexture(silhouette_);
    if (handle_) SDL_DestroyTexture(handle_);
}

void Texture::DecodeNow() const { TakePixels(DecodePng(source_)); }

void Texture::TakePixels(DecodedPng decoded) const {
    // Cleared before anything else, so a failure is not retried and a read of the pixels or handle
    // during `FillTexture` does not start a second decode.
    Renderer* renderer = std::exchange(waitingRenderer_, nullptr);
    if (renderer == nullptr || decoded.Empty()) return;
    const PixelView& pixels = decoded.Pixels();
    // The size was fixed from the header earlier, and the file may have been replaced since.
    if (pixels.width != width_ || pixels.height != height_) {
        Log::Error("Cannot load the picture {0}: it is {1}x{2} now, not the {3}x{4} its header gave", source_.string(), pixels.width, pixels.height,
                   width_, height_);
        return;
    }
    // Made writable by `Graphics` and only handed out as const.
    renderer->FillTexture(const_cast<Texture&>(*this), pixels, false);
}

// A 5x3 texture has levels 5x3, 2x1 and 1x1, so the count is 3.
int Texture::LevelCount() const {
    int count = 1;
    while (LevelWidth(count - 1) > 1 || LevelHeight(count - 1) > 1) ++count;
    return count;
}

const std::vector<std::uint32_t>& Texture::Level(int level) const {
    // `Pixels()` decodes a waiting file first, so `pixels_` is settled before any level is derived
    // from it.
    if (level <= 0 || Pixels().empty()) return pixels_;
    level = std::min(level, LevelCount() - 1);
    // Growing can move the inner vectors, so it happens before the loop takes references to them.
    // A reference returned earlier must not be kept while a deeper level is requested.
    if (levels_.size() < static_cast<std::size_t>(level)) levels_.resize(static_cast<std::size_t>(level));
    // Each level is made from the one above it, so missing levels are filled in order from 1.
    for (int made = 1; made <= level; ++made) {
        std::vector<std::uint32_t>& target = levels_[static_cast<std::size_t>(made - 1)];
        if (!target.empty()) continue;
        const std::vector<std::uint32_t>& above = made == 1 ? pixels_ : levels_[static_cast<std::size_t>(made - 2)];
        const int aboveWidth = LevelWidth(made - 1);
        const int aboveHeight = LevelHeight(made - 1);
        const int width = LevelWidth(made);
        const int height = LevelHeight(made);
        target.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint32_t sum[4] = {0, 0, 0, 0};
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        // The clamp matters once a side is 1: both samples then read pixel 0. An
                        // odd side drops its last column or row, so width 5 gives 2 pixels, from
                        // columns 0 to 3.
                        const int sx = std::min(2 * x + dx, aboveWidth - 1);
                        const int sy = std::min(2 * y + dy, aboveHeight - 1);
                        const std::uint32_t p = above[static_cast<std::size_t>(sy) * static_cast<std::size_t>(aboveWidth) + static_cast<std::size_t>(sx)];
                        for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xffu;
                    }
                }
                // Adding 2 rounds to nearest: 10, 10, 10 and 12 sum to 42, and 44 / 4 gives 11.
                // The colours are premultiplied, so a plain mean needs no weighting by alpha.
                target[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                    ((sum[0] + 2) / 4) | (((sum[1] + 2) / 4) << 8) | (((sum[2] + 2) / 4) << 16) | (((sum[3] + 2) / 4) << 24);
            }
        }
    }
    return levels_[static_cast<std::size_t>(level - 1)];
}

}  // namespace engine
