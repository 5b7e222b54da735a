#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DecodedPng;
class GpuRenderer;
class Graphics;
class Renderer;
class SoftwareRenderer;

/// A picture the renderer draws from. Owned through shared pointers by the sprites that cut it
/// up; made by `Graphics`, which decides where its pixels live: on the GPU renderer as an SDL
/// texture, or in memory as premultiplied RGBA for the software renderer.
///
/// A texture of a file may wait for its pixels: its size comes from the file's header, and the
/// file is decoded, on the thread that draws, the first time anything reads its pixels, handle or
/// opacity. Scenes build art for much that stays hidden, often for the whole run.
class Texture {
public:
    /// Without a `renderer` its maker gives it its pixels at once; with one, its pixels are
    /// decoded from `source` when first needed and handed to that renderer, which must outlive
    /// the wait.
    Texture(int width, int height, std::filesystem::path source, Renderer* renderer = nullptr);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    /// The file it was loaded from; empty for pictures made in code.
    [[nodiscard]] const std::filesystem::path& Source() const { return source_; }
    [[nodiscard]] bool IsOpaque() const {
        Decode();
        return opaque_;
    }
    /// False while the pixels of its file wait to be first needed. A file that then fails to
    /// decode counts as decoded: it has no pixels, so nothing draws it, and it is not tried again.
    [[nodiscard]] bool IsDecoded() const { return waitingRenderer_ == nullptr; }
    /// Unique for the run and never reused, so caches can tell textures apart after one goes.
    [[nodiscard]] std::uint64_t Id() const { return id_; }
    /// Changes whenever the pixels are replaced, so pictures made from them are made again.
    [[nodiscard]] std::uint32_t Generation() const { return generation_; }

    /// Software renderer: premultiplied RGBA (red in the lowest byte), rows from the top; empty
    /// on the GPU renderer and when its file failed to decode.
    [[nodiscard]] const std::vector<std::uint32_t>& Pixels() const {
        Decode();
        return pixels_;
    }
    /// Software renderer: the pixels halved `level` times (0 is `Pixels()`), each pixel the mean
    /// of the four below it; made on first use, for pictures that shrink the texture.
    [[nodiscard]] const std::vector<std::uint32_t>& Level(int level) const;
    /// Width and height of a level: halved and rounded down, at least 1.
    [[nodiscard]] int LevelWidth(int level) const { return std::max(1, width_ >> level); }
    [[nodiscard]] int LevelHeight(int level) const { return std::max(1, height_ >> level); }
    /// Levels down to one pixel across, the texture itself included.
    [[nodiscard]] int LevelCount() const;
    /// GPU renderer: the SDL texture; nullptr on the software renderer.
    [[nodiscard]] SDL_Texture* Handle() const {
        Decode();
        return handle_;
    }

private:
    friend class GpuRenderer;
    friend class Graphics;
    friend class SoftwareRenderer;

    void Decode() const {
        if (waitingRenderer_ != nullptr) DecodeNow();
    }
    void DecodeNow() const;
    /// Hands its file's decoded pixels to the renderer, once, and lets them go; an empty
    /// `decoded` (already reported) or one of another size leaves it without pixels.
    void TakePixels(DecodedPng decoded) const;

    int width_;
    int height_;
    std::filesystem::path source_;
    mutable Renderer* waitingRenderer_;
    bool opaque_ = false;
    std::uint64_t id_;
    std::uint32_t generation_ = 0;
    std::vector<std::uint32_t> pixels_;
    // Levels 1 and on; emptied when the pixels change.
    mutable std::vector<std::vector<std::uint32_t>> levels_;
    SDL_Texture* handle_ = nullptr;
    // GPU only: the white copy used to brighten, made on first use.
    mutable SDL_Texture* silhouette_ = nullptr;
    mutable bool silhouetteTried_ = false;
};

}  // namespace engine
