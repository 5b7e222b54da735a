#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Everything a picture's pixels depend on: equal keys give equal pictures.
struct PictureKey {
    std::uint64_t texture = 0;
    std::uint32_t generation = 0;
    float source[4] = {0, 0, 0, 0};
    std::int32_t steps[4] = {0, 0, 0, 0};
    std::int32_t width = 0;
    std::int32_t height = 0;

    [[nodiscard]] std::uint64_t Hash() const;
    friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

/// Pictures made for the software renderer, kept while they are drawn and reused from one frame
/// to the next. A new picture takes the storage of one drawn neither in this frame nor the last
/// (the smallest that fits), so steady drawing allocates nothing once the cache has warmed up;
/// storage of pictures not drawn lately is kept up to a byte budget.
class PictureCache {
public:
    /// `byteBudget` bounds what pictures not drawn in the last frame may keep.
    explicit PictureCache(std::size_t byteBudget);

    /// A kept picture: `width` x `height` premultiplied pixels, and per row the columns that are
    /// not clear (first in the high half, one past the last in the low half), so blending skips
    /// the clear margins of a turned picture.
    struct Picture {
        std::uint32_t* pixels = nullptr;
        std::uint32_t* spans = nullptr;
    };

    /// The picture of `key`; `fresh` says whether its pixels and spans are yet to be made by the
    /// caller. Null pixels when there is no room for it this frame. With an `owner` (a sprite
    /// renderer), the owner has one picture, made again in place when its key changes: a rolling
    /// fruit reuses its own storage, which is made with room for `roomPixels` and `roomRows`
    /// (the picture at its largest turn). Without one, equal keys share a picture.
    [[nodiscard]] Picture Find(const void* owner, int part, const PictureKey& key, int width, int height, int roomPixels, int roomRows, bool& fresh);
    /// Ends a frame: pictures drawn in it become the most recent, and storage past the budget is
    /// given back, oldest first.
    void EndFrame();
    void SetBudget(std::size_t byteBudget) { budget_ = byteBudget; }
    /// Forgets every picture and gives back their storage.
    void Clear();
    /// Bytes of picture storage held now.
    [[nodiscard]] std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        PictureKey key;
        const void* owner = nullptr;
        int part = 0;
        // What the index files it under: its owner's, or its key's when it has none.
        std::uint64_t hash = 0;
        std::vector<std::uint32_t> pixels;
        std::vector<std::uint32_t> spans;
        std::uint64_t lastFrame = 0;
        bool used = false;
    };

    static constexpr std::int32_t kEmptySlot = -1;

    [[nodiscard]] std::int32_t Lookup(const void* owner, int part, const PictureKey& key, std::uint64_t hash) const;
    void Insert(std::int32_t entry);
    void Erase(std::int32_t entry);
    [[nodiscard]] std::int32_t ChooseVictim(std::size_t pixelCount, std::size_t rowCount) const;
    /// Drawn neither in the current frame nor the one before it.
    [[nodiscard]] bool IsStale(const Entry& entry) const { return entry.lastFrame + 1 < frame_; }
    void Resize(Entry& entry, int width, int height, int roomPixels, int roomRows);

    std::vector<Entry> entries_;
    // Open addressing with linear probing over entry indices; twice the entries, a power of two.
    std::vector<std::int32_t> slots_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
