#include "engine/text/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Kerning is read once per pair at this size and scaled: large enough that rounding to whole
// pixels loses nothing, and the same reading serves every size.
constexpr int kKerningSize = 1000;
// Caches of measures are dropped whole past this many entries; they refill from the texts shown.
constexpr std::size_t kMaxCacheEntries = 20000;

constexpr SDL_Color kWhite{255, 255, 255, 255};

template <typename Map>
void Bound(Map& map) {
    if (map.size() > kMaxCacheEntries) map.clear();
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    const SDL_PixelFormat& format = *surface.format;
    if (format.Amask == 0) return 255;
    return static_cast<std::uint8_t>(((pixel & format.Amask) >> format.Ashift) << format.Aloss);
}

/// SDL_ttf's blended surfaces are 32-bit with alpha; anything else is converted first.
SDL_Surface* AsArgb(SDL_Surface* surface) {
    if (surface == nullptr || surface->format->BytesPerPixel == 4) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

/// Crops a render to its ink, as white with the render's alpha, placed from the pen position at
/// (originX, originY) in the surface (rows from the top).
void CropToInk(SDL_Surface* surface, int originX, int originY, GlyphImage& out) {
    out.pixels = {};
    out.left = 0;
    out.top = 0;
    SDL_LockSurface(surface);
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (AlphaAt(*surface, x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= left) {
        const int width = right - left + 1;
        const int height = bottom - top + 1;
        out.pixels.width = width;
        out.pixels.height = height;
        out.pixels.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) out.pixels.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = AlphaAt(*surface, left + x, top + y);
        }
        out.left = left - originX;
        out.top = originY - top;
    }
    SDL_UnlockSurface(surface);
}

/// The first row whose every pixel is opaque: the top of SDL_ttf's underline, which spans the
/// whole width (glyphs never cover the blank padding at both ends); -1 when there is none.
int FirstOpaqueRow(SDL_Surface* surface) {
    SDL_LockSurface(surface);
    int found = -1;
    for (int y = 0; y < surface->h && found < 0; ++y) {
        bool opaque = true;
        for (int x = 0; x < surface->w && opaque; ++x) opaque = AlphaAt(*surface, x, y) == 255;
        if (opaque) found = y;
    }
    SDL_UnlockSurface(surface);
    return found;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(int id, const std::filesystem::path& file, int index, std::string family, FontWeight weight) {
    std::unique_ptr<FontFace> face(new FontFace(id, file, index, std::move(family), weight));
    if (face->Use(kPlain, 16, 0) == nullptr) return nullptr;
    return face;
}

FontFace::FontFace(int id, std::filesystem::path file, int index, std::string family, FontWeight weight)
    : id_(id), file_(std::move(file)), index_(index), family_(std::move(family)), weight_(weight) {}

FontFace::~FontFace() {
    for (Handle& handle : handles_) {
        if (handle.font) TTF_CloseFont(handle.font);
    }
}

TTF_Font* FontFace::Use(Slot slot, int pixelSize, int outline) {
    pixelSize = std::max(1, pixelSize);
    Handle& handle = handles_[slot];
    if (handle.font == nullptr) {
        handle.font = TTF_OpenFontIndex(file_.string().c_str(), pixelSize, index_);
        if (handle.font == nullptr) {
            Log::Error("Cannot open the font {0} (face {1}): {2}", file_.string(), index_, TTF_GetError());
            return nullptr;
        }
        handle.size = pixelSize;
        handle.outline = 0;
    } else if (handle.size != pixelSize) {
        if (TTF_SetFontSize(handle.font, pixelSize) != 0) return nullptr;
        handle.size = pixelSize;
    }
    if (handle.outline != outline) {
        TTF_SetFontOutline(handle.font, outline);
        handle.outline = outline;
    }
    return handle.font;
}

void FontFace::SetShaping(TTF_Font* font, bool rightToLeft, Script script) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, ScriptTag(script));
}

bool FontFace::Provides(char32_t c) {
    for (const Handle& handle : handles_) {
        if (handle.font) return TTF_GlyphIsProvided32(handle.font, c) != 0;
    }
    TTF_Font* font = Use(kPlain, 16, 0);
    return font != nullptr && TTF_GlyphIsProvided32(font, c) != 0;
}

FaceMetrics FontFace::Metrics(int pixelSize) {
    TTF_Font* font = Use(kPlain, pixelSize, 0);
    if (font == nullptr) return {};
    FaceMetrics metrics{TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font), 0};
    metrics.spaceAdvance = Advance(pixelSize, U' ');
    return metrics;
}

int FontFace::Advance(int pixelSize, char32_t c) {
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | c;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    TTF_Font* font = Use(kPlain, pixelSize, 0);
    int advance = 0;
    if (font == nullptr || TTF_GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
    Bound(advances_);
    advances_.emplace(key, advance);
    return advance;
}

void FontFace::Pad(std::string_view inner) {
    padded_.clear();
    padded_.push_back(' ');
    padded_.append(inner);
    padded_.push_back(' ');
}

int FontFace::PaddedWidth(TTF_Font* font) {
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, padded_.c_str(), &width, &height) != 0) return 0;
    return width;
}

int FontFace::ShapedAdvance(int pixelSize, std::string_view utf8, bool rightToLeft, Script script) {
    key_.assign(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
    key_.push_back(rightToLeft ? 'r' : 'l');
    key_.append(ScriptTag(script));
    key_.append(utf8);
    if (auto it = shapedAdvances_.find(key_); it != shapedAdvances_.end()) return it->second;
    const int space = Advance(pixelSize, U' ');
    TTF_Font* font = Use(kPlain, pixelSize, 0);
    int advance = 0;
    if (font != nullptr) {
        // With a blank on both ends the measured width is the run's advance plus the blanks',
        // whatever the ink of its first and last glyphs does.
        SetShaping(font, rightToLeft, script);
        Pad(utf8);
        advance = std::max(0, PaddedWidth(font) - 2 * space);
    }
    Bound(shapedAdvances_);
    shapedAdvances_.emplace(key_, advance);
    return advance;
}

int FontFace::Kerning(int pixelSize, char32_t left, char32_t right) {
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
    auto it = kerning_.find(key);
    if (it == kerning_.end()) {
        // SDL_ttf's own pair kerning reads only the old 'kern' table, which Noto and most current
        // fonts do not have; HarfBuzz applies their GPOS kerning, so the pair is measured shaped:
        // " AV " is narrower than " A " and " V " side by side by the kerning.
        int value = 0;
        if (TTF_Font* font = Use(kKerning, kKerningSize, 0)) {
            const Script script = ScriptOf(left) != Script::Common ? ScriptOf(left) : ScriptOf(right);
            SetShaping(font, false, script == Script::Common ? Script::Latin : script);
            const auto alone = [&](char32_t c) {
                if (auto found = kerningWidths_.find(c); found != kerningWidths_.end()) return found->second;
                pair_.clear();
                AppendUtf8(c, pair_);
                Pad(pair_);
                const int width = PaddedWidth(font);
                kerningWidths_.emplace(c, width);
                return width;
            };
            const int leftAlone = alone(left);
            const int rightAlone = alone(right);
            pair_.clear();
            AppendUtf8(left, pair_);
            AppendUtf8(right, pair_);
            Pad(pair_);
            const int together = PaddedWidth(font);
            Pad({});
            const int blanks = PaddedWidth(font);
            value = together - (leftAlone + rightAlone - blanks);
        }
        Bound(kerning_);
        Bound(kerningWidths_);
        it = kerning_.emplace(key, value).first;
    }
    return static_cast<int>(std::lround(static_cast<double>(it->second) * pixelSize / kKerningSize));
}

bool FontFace::RenderGlyph(int pixelSize, int outline, char32_t c, GlyphImage& out) {
    out = {};
    TTF_Font* font = Use(outline > 0 ? kOutlined : kPlain, pixelSize, outline);
    if (font == nullptr) return false;
    SetShaping(font, false, Script::Other);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
    SDL_Surface* surface = AsArgb(TTF_RenderGlyph32_Blended(font, c, kWhite));
    if (surface == nullptr) return true;  // nothing to draw (a blank)
    // Where SDL_ttf puts the pen: right of any ink left of it, below any ink above the ascent,
    // and in by the outline.
    const int ascent = TTF_FontAscent(font) - 2 * outline;
    const int glyphTop = maxY - 2 * outline;
    const int originX = std::max(0, -minX) + outline;
    const int originY = std::max(0, glyphTop - ascent) + outline + ascent;
    CropToInk(surface, originX, originY, out);
    SDL_FreeSurface(surface);
    return true;
}

int FontFace::LineTopOfTallRun(TTF_Font* font, int outline) {
    // The underline sits a fixed distance below the top of the line box; its row in a render of
    // two blanks (whose line box starts at the top, in by the outline) gives that distance.
    const std::uint64_t key = (static_cast<std::uint64_t>(handles_[outline > 0 ? kOutlined : kPlain].size) << 32) | static_cast<std::uint32_t>(outline);
    TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    int reference = -1;
    if (auto it = underlineRows_.find(key); it != underlineRows_.end()) {
        reference = it->second;
    } else if (SDL_Surface* blanks = AsArgb(TTF_RenderUTF8_Blended(font, "  ", kWhite))) {
        reference = FirstOpaqueRow(blanks) - outline;
        SDL_FreeSurface(blanks);
        Bound(underlineRows_);
        underlineRows_.emplace(key, reference);
    }
    int row = -1;
    if (SDL_Surface* run = AsArgb(TTF_RenderUTF8_Blended(font, padded_.c_str(), kWhite))) {
        row = FirstOpaqueRow(run);
        SDL_FreeSurface(run);
    }
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    if (reference < 0 || row < 0) return outline;
    return std::max(outline, row - reference);
}

bool FontFace::RenderShaped(int pixelSize, int outline, std::string_view utf8, bool rightToLeft, Script script, GlyphImage& out) {
    out = {};
    TTF_Font* font = Use(outline > 0 ? kOutlined : kPlain, pixelSize, outline);
    if (font == nullptr) return false;
    SetShaping(font, rightToLeft, script);
    int space = 0;
    TTF_GlyphMetrics32(font, U' ', nullptr, nullptr, nullptr, nullptr, &space);
    // A blank on both ends keeps every glyph right of the surface's left edge, so the run starts
    // one blank in (a right-to-left run is reversed whole, blanks included).
    Pad(utf8);
    SDL_Surface* surface = AsArgb(TTF_RenderUTF8_Blended(font, padded_.c_str(), kWhite));
    if (surface == nullptr) return true;
    // The line box starts at the top of the surface unless a glyph reaches above the ascent
    // (Devanagari vowel signs, stacked Arabic marks): then the surface is taller than the line
    // and SDL_ttf does not say by how much of it is above.
    int lineTop = outline;
    if (surface->h != TTF_FontHeight(font) + 2 * outline) lineTop = LineTopOfTallRun(font, outline);
    const int ascent = TTF_FontAscent(font) - 2 * outline;
    CropToInk(surface, outline + space, lineTop + ascent, out);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace engine
