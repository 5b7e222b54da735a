/*
 * Draws glyph pictures on demand and packs them into shared texture pages. `Glyph` and `Cluster`
 * look in their own map first; on a miss they have the face draw into the shared `image_`, and
 * `Place` finds a page for it, adding one while the limit allows. A false result means no room was
 * found, and the caller is expected to call `Reset` and fetch its pictures again. Positions handed
 * out before a reset no longer hold, which the generation number reveals.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {

// A blank pixel on every side of a picture keeps a scaled or turned copy from picking up its
// neighbours' edges.
constexpr int kPadding = 1;

// Packs 12 bits of face, 12 of pixel size, 8 of outline and 32 of character, so values within
// those widths get distinct keys. Face 1, size 32, outline 2 and 'A' give 0x0010200200000041.
std::uint64_t GlyphKey(int face, int pixelSize, int outline, char32_t c) {
    return (static_cast<std::uint64_t>(face & 0xFFF) << 52) | (static_cast<std::uint64_t>(pixelSize & 0xFFF) << 40) |
           (static_cast<std::uint64_t>(outline & 0xFF) << 32) | c;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages) : pageSize_(pageSize), maxPages_(maxPages) {}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::Glyph(FontFace& face, int pixelSize, int outline, char32_t c, AtlasImage& out) {
    const std::uint64_t key = GlyphKey(face.Id(), pixelSize, outline, c);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        out = it->second;
        return true;
    }
    ++renders_;
    // A picture that cannot be drawn becomes an empty one, which `Place` accepts as a blank. It is
    // then cached like the others, so the drawing is not tried again on each use.
    if (!face.RenderGlyph(pixelSize, outline, c, image_)) image_ = {};
    if (!Place(image_, out)) return false;
    glyphs_.emplace(key, out);
    return true;
}

bool GlyphAtlas::Cluster(FontFace& face, int pixelSize, int outline, std::string_view utf8, bool rightToLeft, Script script, AtlasImage& out) {
    // The character's 32 bits carry the direction in bit 0 and the script from bit 8 up. The head
    // has a fixed length, so the text can follow it without a separator.
    const std::uint64_t head = GlyphKey(face.Id(), pixelSize, outline, rightToLeft ? 1 : 0) | (static_cast<std::uint64_t>(script) << 8);
    key_.assign(reinterpret_cast<const char*>(&head), sizeof head);
    key_.append(utf8);
    if (auto it = clusters_.find(key_); it != clusters_.end()) {
        out = it->second;
        return true;
    }
    ++renders_;
    if (!face.RenderShaped(pixelSize, outline, utf8, rightToLeft, script, image_)) image_ = {};
    if (!Place(image_, out)) return false;
    clusters_.emplace(key_, out);
    return true;
}

void GlyphAtlas::Reset() {
    glyphs_.clear();
    clusters_.clear();
    for (AtlasPage& page : pages_) {
        // The pages keep their textures, and old pixels stay until new pictures are uploaded over
        // them.
        page.shelves.clear();
        page.top = 0;
    }
    ++generation_;
}

const Sprite* GlyphAtlas::Page(int index) const {
    return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index].sprite.get() : nullptr;
}

bool GlyphAtlas::Place(const GlyphImage& image, AtlasImage& out) {
    out = {};
    out.left = image.left;
    out.top = image.top;
    // The page is still -1 here, so a blank counts as placed and takes no room.
    if (image.pixels.Empty()) return true;
    out.width = image.pixels.width;
    out.height = image.pixels.height;
    // With pages of 1024 pixels, the largest picture that passes is 1022 on a side. This check
    // also ensures that a picture fits on a fresh page.
    if (out.width + 2 * kPadding > pageSize_ || out.height + 2 * kPadding > pageSize_) {
        // Larger than a page (a title hundreds of pixels tall): left out rather than failing the
        // whole text.
        if (!warnedTooLarge_) Log::Warning("A glyph of {0}x{1} pixels is larger than a text atlas page; it is not drawn.", out.width, out.height);
        warnedTooLarge_ = true;
        out.width = out.height = 0;
        return true;
    }
    for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
        if (PlaceOnPage(page, image, out)) return true;
    }
    // False tells the caller that the atlas is full; nothing is cached, so the picture is drawn
    // anew when next asked for.
    if (static_cast<int>(pages_.size()) >= maxPages_) return false;
    auto texture = GetGraphics().CreateBlankTexture(pageSize_, pageSize_);
    if (!texture) return false;
    const Rect whole{0, 0, static_cast<float>(pageSize_), static_cast<float>(pageSize_)};
    pages_.push_back({std::make_shared<const Sprite>(Sprite{std::move(texture), whole, {0.0f, 0.0f}, 1.0f, {}}), {}, 0});
    return PlaceOnPage(static_cast<int>(pages_.size()) - 1, image, out);
}

bool GlyphAtlas::PlaceOnPage(int index, const GlyphImage& image, AtlasImage& out) {
    AtlasPage& page = pages_[index];
    const int width = image.pixels.width + 2 * kPadding;
    const int height = image.pixels.height + 2 * kPadding;
    // The lowest shelf the picture fits without wasting much of the shelf's height; else a new one.
    Shelf* chosen = nullptr;
    for (Shelf& shelf : page.shelves) {
        // The slack is a third of the height plus two: a padded height of 20 accepts shelves from
        // 20 to 28 pixels high.
        if (shelf.height >= height && shelf.height <= height + height / 3 + 2 && shelf.x + width <= pageSize_) {
            chosen = &shelf;
            break;
        }
    }
    if (chosen == nullptr) {
        if (page.top + height > pageSize_) return false;
        page.shelves.push_back({page.top, height, 0});
        page.top += height;
        // Taken after `push_back`, which may move the shelves in memory.
        chosen = &page.shelves.back();
    }
    const int x = chosen->x;
    const int y = chosen->y;
    chosen->x += width;
    // Uploaded with its blank border, which clears whatever an earlier generation left there.
    padded_.width = width;
    padded_.height = height;
    padded_.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (int row = 0; row < image.pixels.height; ++row) {
        const auto source = image.pixels.rgba.begin() + static_cast<std::ptrdiff_t>(row) * image.pixels.width * 4;
        std::copy(source, source + image.pixels.width * 4,
                  padded_.rgba.begin() + (static_cast<std::ptrdiff_t>(row + kPadding) * width + kPadding) * 4);
    }
    GetGraphics().UpdateTexture(*page.sprite->texture, x, y, padded_);
    out.page = index;
    // The position given out is that of the picture inside its border, matching the unpadded width
    // and height set by `Place`.
    out.x = x + kPadding;
    out.y = y + kPadding;
    return true;
}

}  // namespace engine
