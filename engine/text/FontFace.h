#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Bitmap.h"
#include "engine/text/Font.h"
#include "engine/text/Unicode.h"

struct _TTF_Font;

namespace engine {

/// Vertical measures of a face at one size, in pixels.
struct FaceMetrics {
    int ascent = 0;
    int descent = 0;  // below the baseline, positive
    int lineSkip = 0;
    int spaceAdvance = 0;
};

/// The picture of a glyph or of a shaped cluster: white with its coverage in alpha, cropped to
/// its ink. `left` is the ink's left edge right of the pen position and `top` its top edge above
/// the baseline, in pixels. An empty bitmap has no ink (a space).
struct GlyphImage {
    Bitmap pixels;
    int left = 0;
    int top = 0;
};

/// One installed font face opened with SDL_ttf (FreeType with HarfBuzz shaping). It measures and
/// draws at any pixel size: single characters, and whole runs shaped with a direction and a
/// script (the only way SDL_ttf exposes shaping). Sizes change on its handles as needed: one
/// handle for plain glyphs, one for outlined glyphs, one at a large size to read kerning from.
class FontFace {
public:
    /// Nullptr (and one error line) when SDL_ttf cannot open the face.
    static std::unique_ptr<FontFace> Open(int id, const std::filesystem::path& file, int index, std::string family, FontWeight weight);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    [[nodiscard]] int Id() const { return id_; }
    [[nodiscard]] const std::filesystem::path& File() const { return file_; }
    [[nodiscard]] int Index() const { return index_; }
    [[nodiscard]] const std::string& Family() const { return family_; }
    [[nodiscard]] FontWeight Weight() const { return weight_; }

    /// Whether the face has a glyph for the character.
    [[nodiscard]] bool Provides(char32_t c);
    [[nodiscard]] FaceMetrics Metrics(int pixelSize);
    /// How far one character moves the pen.
    [[nodiscard]] int Advance(int pixelSize, char32_t c);
    /// How far a shaped run moves the pen (its text in logical order, UTF-8).
    [[nodiscard]] int ShapedAdvance(int pixelSize, std::string_view utf8, bool rightToLeft, Script script);
    /// The pen adjustment between two characters drawn side by side (the font's pair kerning as
    /// HarfBuzz applies it), in pixels.
    [[nodiscard]] int Kerning(int pixelSize, char32_t left, char32_t right);

    /// Draws one character; an outline above 0 draws the glyph widened by that many pixels on
    /// every side (the pass drawn behind the glyph). False when SDL_ttf fails.
    bool RenderGlyph(int pixelSize, int outline, char32_t c, GlyphImage& out);
    /// Draws a run shaped whole: joined, reordered and with its marks placed, in visual order.
    bool RenderShaped(int pixelSize, int outline, std::string_view utf8, bool rightToLeft, Script script, GlyphImage& out);

private:
    enum Slot { kPlain, kOutlined, kKerning, kSlots };
    struct Handle {
        _TTF_Font* font = nullptr;
        int size = 0;
        int outline = 0;
    };

    FontFace(int id, std::filesystem::path file, int index, std::string family, FontWeight weight);
    /// The handle of a slot at a size and outline; nullptr when SDL_ttf fails.
    _TTF_Font* Use(Slot slot, int pixelSize, int outline);
    void SetShaping(_TTF_Font* font, bool rightToLeft, Script script);
    /// The first surface row of the line box of a shaped render that reaches above the face's
    /// ascent, found from where SDL_ttf draws its underline.
    int LineTopOfTallRun(_TTF_Font* font, int outline);
    /// Puts `inner` between two blanks, in `padded_`.
    void Pad(std::string_view inner);
    /// The width SDL_ttf measures for `padded_`.
    int PaddedWidth(_TTF_Font* font);

    int id_;
    std::filesystem::path file_;
    int index_;
    std::string family_;
    FontWeight weight_;
    Handle handles_[kSlots];
    std::string padded_;
    std::string pair_;
    std::string key_;
    std::unordered_map<std::uint64_t, int> advances_;
    std::unordered_map<std::string, int> shapedAdvances_;
    std::unordered_map<std::uint64_t, int> kerning_;
    std::unordered_map<char32_t, int> kerningWidths_;
    std::unordered_map<std::uint64_t, int> underlineRows_;
};

}  // namespace engine
