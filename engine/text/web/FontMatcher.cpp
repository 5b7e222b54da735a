// In a browser there are no installed fonts: the page carries its own faces under /game/fonts.
// The faces of the Latin, Cyrillic, Arabic, Hebrew, Devanagari and Thai scripts come with the
// page; the CJK collection is a pack of its own, there only once the page has fetched it for a
// language that needs it, and a face whose file is not there counts as not installed. Before it,
// a small face of the CJK languages' own names writes them in the language list.
#include "engine/text/FontMatcher.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <system_error>


namespace engine {

namespace {

struct BundledFace {
    std::string_view family;
    std::string_view file;
    int index;
    /// The languages it is the face for, as the game asks for them (lower-case BCP 47 tags).
    std::array<std::string_view, 2> languages;
};

// In the order a character missing from a text's own face looks for one that has it.
constexpr std::array kBundledFaces = {
    BundledFace{"Noto Sans", "/game/fonts/NotoSans-Bold.ttf", 0, {}},
    BundledFace{"Noto Sans Arabic", "/game/fonts/NotoSansArabic-Bold.ttf", 0, {"ar"}},
    BundledFace{"Noto Sans Hebrew", "/game/fonts/NotoSansHebrew-Bold.ttf", 0, {"he"}},
    BundledFace{"Noto Sans Devanagari", "/game/fonts/NotoSansDevanagari-Bold.ttf", 0, {"hi"}},
    BundledFace{"Noto Sans Thai", "/game/fonts/NotoSansThai-Bold.ttf", 0, {"th"}},
    BundledFace{"Noto Sans CJK JP", "/game/fonts/cjk/NotoSansCJK-Bold.ttc", 0, {"ja"}},
    BundledFace{"Noto Sans CJK KR", "/game/fonts/cjk/NotoSansCJK-Bold.ttc", 1, {"ko"}},
    BundledFace{"Noto Sans CJK SC", "/game/fonts/cjk/NotoSansCJK-Bold.ttc", 2, {"zh-cn", "zh"}},
    BundledFace{"Noto Sans CJK TC", "/game/fonts/cjk/NotoSansCJK-Bold.ttc", 3, {"zh-tw"}},
    // Only the glyphs of the CJK languages' own names, for the language list before the pack.
    BundledFace{"Noto Sans CJK Names", "/game/fonts/NotoSansCJK-Names-Bold.ttf", 0, {}},
};

bool IsHere(const BundledFace& face) {
    std::error_code error;
    return std::filesystem::is_regular_file(face.file, error);
}

std::optional<FontFile> FileOf(const BundledFace& face) {
    if (!IsHere(face)) return std::nullopt;
    return FontFile{std::filesystem::path(face.file), face.index, std::string(face.family)};
}

bool Covers(const BundledFace& face, char32_t c) {
    if (!IsHere(face)) return false;
    TTF_Font* font = TTF_OpenFontIndex(std::string(face.file).c_str(), 16, face.index);
    if (font == nullptr) return false;
    const bool covered = TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
    TTF_CloseFont(font);
    return covered;
}

}  // namespace

FontMatcher::FontMatcher() = default;

FontMatcher::~FontMatcher() = default;

bool FontMatcher::Ok() const { return true; }

// Every bundled face is bold, the weight of all the game's text: a regular request gets it too.
std::optional<FontFile> FontMatcher::FindFamily(std::string_view family, FontWeight) const {
    const auto found = std::ranges::find_if(kBundledFaces, [family](const BundledFace& face) { return face.family == family; });
    return found != kBundledFaces.end() ? FileOf(*found) : std::nullopt;
}

std::optional<FontFile> FontMatcher::FindCovering(char32_t c, FontWeight) const {
    const auto found = std::ranges::find_if(kBundledFaces, [c](const BundledFace& face) { return Covers(face, c); });
    return found != kBundledFaces.end() ? FileOf(*found) : std::nullopt;
}

std::optional<FontFile> FontMatcher::FindForLanguage(std::string_view language, char32_t, FontWeight weight,
                                                     std::string_view preferredFamily) const {
    const auto writes = [language](const BundledFace& face) {
        return std::ranges::any_of(face.languages, [language](std::string_view tag) { return !tag.empty() && tag == language; });
    };
    const auto found = std::ranges::find_if(kBundledFaces, writes);
    if (found != kBundledFaces.end()) return FileOf(*found);
    // The Latin and Cyrillic languages are all written by the base face.
    return FindFamily(preferredFamily, weight);
}

}  // namespace engine
