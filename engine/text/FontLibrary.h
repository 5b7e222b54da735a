#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

class FontFace;
class FontMatcher;
class GlyphAtlas;
class TextLayout;

/// The font service (`GetFonts()`): opens installed faces through fontconfig and SDL_ttf, hands
/// out `Font`s by family and weight, keeps the fallback chains and the glyph atlas every text
/// draws from. It starts fontconfig and SDL_ttf on first use, so an engine that shows no text
/// never loads them.
///
/// A character is drawn from the text's own face when it has it, else from the first face of the
/// fallback chain of the same weight that has it; when none has it, fontconfig is asked for an
/// installed face that does, and that face joins the end of the chain. A weight's chain is
/// `kFallbackFamilies` until the game sets its own (`SetFallbackChain`).
class FontLibrary {
public:
    /// The game's face: bold, round and friendly, and the widest-covering sans installed.
    static constexpr std::string_view kDefaultFamily = "Noto Sans";
    /// The chain, in order: Latin, Greek and Cyrillic, Arabic, Hebrew, Devanagari, Japanese (and
    /// with it Chinese and Korean), Thai.
    static constexpr std::string_view kFallbackFamilies[] = {"Noto Sans",        "Noto Sans Arabic", "Noto Sans Hebrew",
                                                             "Noto Sans Devanagari", "Noto Sans CJK JP", "Noto Sans Thai"};

    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// The installed face of `family` (a name as `fc-list` shows it) at `weight`; asking again
    /// gives the same font. Nullptr when no such family is installed: the caller knows what the
    /// font was for, and says so if it matters.
    std::shared_ptr<const Font> Find(std::string_view family, FontWeight weight = FontWeight::Bold);
    /// The installed face that writes a language (a BCP 47 tag as fontconfig knows it: "ko",
    /// "zh-tw") and has the probe character, at `weight`; a `kDefaultFamily` face of the weight
    /// is preferred over other makers' (see `FontMatcher::FindForLanguage`). Nullptr when no
    /// installed face writes it.
    std::shared_ptr<const Font> FindForLanguage(std::string_view bcp47Language, char32_t probe, FontWeight weight = FontWeight::Bold);
    /// Whether the font's own face has a glyph for the character (its fallbacks not asked).
    [[nodiscard]] bool HasGlyph(const Font& font, char32_t c);
    /// The face texts use when they name none: Noto Sans Bold (or the nearest sans installed);
    /// nullptr only when no font can be opened at all.
    const std::shared_ptr<const Font>& Default();

    /// Engine side: the face a font draws a character with (its own, a fallback, or its own
    /// when no installed face has the character).
    FontFace* FaceFor(const Font& font, char32_t c);
    /// Engine side: the face a font resolved to.
    FontFace* FaceOf(const Font& font);
    GlyphAtlas& Atlas();
    TextLayout& Layout();

    /// How many times texts were laid out since the engine started (a layout is redone only when
    /// something it depends on changed).
    [[nodiscard]] std::uint64_t LayoutCount() const { return layouts_; }
    void CountLayout() { ++layouts_; }
    /// The families of the fallback chain of a weight, in order (those found when asked).
    [[nodiscard]] std::vector<std::string> FallbackChain(FontWeight weight);
    /// Replaces the chain of a weight by these fonts, in order, each face once (a null entry is
    /// passed over). Faces fontconfig finds later for characters none of them has still join
    /// the end.
    void SetFallbackChain(FontWeight weight, std::vector<std::shared_ptr<const Font>> fonts);

private:
    bool Start();
    /// Opens a face once per file and index; nullptr when it cannot.
    FontFace* OpenFace(const std::string& file, int index, const std::string& family, FontWeight weight);
    std::vector<FontFace*>& Chain(FontWeight weight);

    struct FallbackFaces {
        std::vector<FontFace*> faces;
        // The fonts a game set the chain from, held as long as the chain is, whoever else lets
        // go of them.
        std::vector<std::shared_ptr<const Font>> fonts;
        bool built = false;
    };

    bool started_ = false;
    bool ok_ = false;
    std::unique_ptr<FontMatcher> matcher_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::map<std::pair<std::string, int>, FontFace*> facesByFile_;
    std::map<std::pair<std::string, FontWeight>, std::shared_ptr<const Font>> fonts_;
    FallbackFaces chains_[2];
    std::unordered_set<char32_t> uncovered_[2];
    std::shared_ptr<const Font> default_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<TextLayout> layout_;
    std::uint64_t layouts_ = 0;
};

}  // namespace engine
