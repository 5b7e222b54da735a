#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/text/Bidi.h"
#include "engine/text/Unicode.h"

namespace engine {

class Font;
class FontFace;
class FontLibrary;

enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

/// How a text is laid out; sizes in pixels of the screen it is drawn on.
struct TextSettings {
    int pixelSize = 16;
    /// With best fit the size shrinks from `pixelSize` down to this until the text fits.
    int minimumPixelSize = 16;
    bool bestFit = false;
    bool wrap = true;
    float lineSpacing = 1.0f;
    TextAlignment horizontal = TextAlignment::Center;
    TextVerticalAlignment vertical = TextVerticalAlignment::Middle;
    /// Width of the outline drawn behind the glyphs; 0 draws none.
    int outline = 0;
};

/// One picture of a laid-out text: a region of an atlas page (page pixels from the top-left)
/// drawn over a rectangle of the text's box (pixels from the box's lower-left corner, y up).
struct GlyphQuad {
    int page = 0;
    Rect source;
    Rect box;
};

struct TextLayoutResult {
    /// Drawn in order, over the outlines.
    std::vector<GlyphQuad> glyphs;
    /// Drawn first, behind the glyphs.
    std::vector<GlyphQuad> outlines;
    /// The size used: best fit may have shrunk it.
    int pixelSize = 0;
    int lineCount = 0;
    /// The widest line and the height of all lines, pixels.
    Vector2 size;
    /// Whether the text fits its box at the size used.
    bool fits = true;
    /// The atlas generation the pictures belong to; a newer atlas means laying out again.
    std::uint32_t atlasGeneration = 0;
};

/// Turns a text into positioned pictures. In order: decode the UTF-8; resolve the bidi levels of
/// each paragraph (FriBidi); cut the text into pieces — a blank, a single character, or a cluster
/// shaped whole (a run of a joining or reordering script in one face, direction and script, or a
/// character with its combining marks) — each in the face that has it (the text's face, else the
/// fallback chain); measure them at a size (advances, pair kerning, shaped widths); break lines
/// at the box's width (after blanks, between ideographs, else between characters); with best fit,
/// find the largest size whose lines fit the box; order each line's pieces visually (rule L2);
/// align the lines; and fetch every piece's picture from the atlas.
class TextLayout {
public:
    explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}

    /// Lays `text` out in a box of `box` pixels: lines wrap at its width and best fit fits both.
    void Layout(std::string_view text, const Font& font, const TextSettings& settings, Vector2 box, TextLayoutResult& out);
    /// The size `text` takes unwrapped at one size (widest line, height of the lines), pixels.
    [[nodiscard]] Vector2 Measure(std::string_view text, const Font& font, int pixelSize, float lineSpacing);

private:
    enum class Kind : std::uint8_t { Glyph, Cluster, Space, LineBreak };
    struct Piece {
        int start = 0;
        int end = 0;
        FontFace* face = nullptr;
        Kind kind = Kind::Glyph;
        std::uint8_t level = 0;
        Script script = Script::Common;
        bool breakAfter = false;
        char32_t shown = 0;
        int advance = 0;
        int kern = 0;
    };
    struct Line {
        int first = 0;
        int last = 0;
        int width = 0;
    };
    struct Block {
        int width = 0;
        int height = 0;
        int ascent = 0;
        int lineHeight = 0;
        bool forced = false;
    };

    void Itemize(std::string_view text, const Font& font);
    void MeasurePieces(int pixelSize);
    int MeasurePiece(Piece& piece, int pixelSize, const Piece* before);
    /// Breaks the measured pieces into lines; `maxWidth` below 0 breaks only at line feeds.
    Block BreakLines(const Font& font, int pixelSize, float maxWidth, float lineSpacing);
    bool SplitCluster(int index, int pixelSize, float maxWidth);
    void EndLine(int first, int last);
    [[nodiscard]] int WidthOf(int first, int last) const;
    bool Place(const TextSettings& settings, int pixelSize, Vector2 box, const Block& block, TextLayoutResult& out);
    std::string_view Utf8Of(const Piece& piece);

    FontLibrary& fonts_;
    Bidi bidi_;
    std::vector<char32_t> text_;
    std::vector<std::uint8_t> levels_;
    std::vector<Script> scripts_;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
    std::vector<std::uint8_t> lineLevels_;
    std::vector<int> order_;
    std::string utf8_;
};

}  // namespace engine
