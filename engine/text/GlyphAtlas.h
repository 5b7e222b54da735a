#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/text/FontFace.h"

namespace engine {

/// Where one picture of the atlas is: its page and region (page pixels from the top-left), and
/// where its ink sits from the pen position on the baseline (`left` to the right, `top` up).
/// A page of -1 means nothing to draw (a blank).
struct AtlasImage {
    int page = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

/// The pictures texts are drawn from, in a few large textures that fill as new pictures are
/// needed: single characters, keyed by face, pixel size, outline and character, and shaped
/// clusters (runs of a joining or reordering script), keyed by face, size, outline, direction,
/// script and text. Pictures are packed in shelves with a blank pixel around each. When every page
/// is full the atlas starts over (`Generation()` changes), and texts lay themselves out again.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;

    explicit GlyphAtlas(int pageSize = kPageSize, int maxPages = kMaxPages);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    /// The picture of one character, drawn and packed on first use; false when the atlas is full.
    bool Glyph(FontFace& face, int pixelSize, int outline, char32_t c, AtlasImage& out);
    /// The picture of a shaped run, drawn and packed on first use; false when the atlas is full.
    bool Cluster(FontFace& face, int pixelSize, int outline, std::string_view utf8, bool rightToLeft, Script script, AtlasImage& out);
    /// Forgets every picture; pages are reused from the top.
    void Reset();

    [[nodiscard]] std::uint32_t Generation() const { return generation_; }
    /// A sprite of a whole page, to draw regions of.
    [[nodiscard]] const Sprite* Page(int index) const;
    [[nodiscard]] int PageCount() const { return static_cast<int>(pages_.size()); }
    /// How many pictures it holds.
    [[nodiscard]] std::size_t ImageCount() const { return glyphs_.size() + clusters_.size(); }
    /// How many pictures were drawn since the engine started (misses).
    [[nodiscard]] std::uint64_t RenderCount() const { return renders_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    struct AtlasPage {
        std::shared_ptr<const Sprite> sprite;
        std::vector<Shelf> shelves;
        int top = 0;
    };

    /// Packs and uploads a drawn picture; false when no page has room.
    bool Place(const GlyphImage& image, AtlasImage& out);
    bool PlaceOnPage(int page, const GlyphImage& image, AtlasImage& out);

    int pageSize_;
    int maxPages_;
    std::vector<AtlasPage> pages_;
    std::unordered_map<std::uint64_t, AtlasImage> glyphs_;
    std::unordered_map<std::string, AtlasImage> clusters_;
    std::string key_;
    GlyphImage image_;
    Bitmap padded_;
    std::uint32_t generation_ = 1;
    std::uint64_t renders_ = 0;
    bool warnedTooLarge_ = false;
};

}  // namespace engine
