/*
 * Turns a request for a font, by family, character or language, into the path and face index of an
 * installed file, using a fontconfig configuration that the matcher loads and owns. Each lookup
 * builds a request pattern, has `Complete` fill it in, and takes either the single best match or a
 * sorted list. Fontconfig ranks faces by nearness rather than promising that one meets the
 * request, so the lookups test the candidates themselves before `FileOf` copies the result out.
 * Without a configuration they return nothing.
 */
#include "engine/text/FontMatcher.h"

#include <fontconfig/fontconfig.h>

#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace engine {

namespace {

int FcWeightOf(FontWeight weight) { return weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR; }

// A request at the weight, upright, completed as fontconfig completes every request.
void Complete(FcConfig* config, FcPattern* pattern, FontWeight weight) {
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightOf(weight));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // The configuration's rules run first, while what the caller left open is still open; the
    // defaults then fill in the rest. Matching and sorting expect both steps to be done.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
}

// Every installed face, the best for a sans-serif request first; takes the pattern.
FcFontSet* SortedSansSerif(FcConfig* config, FcPattern* pattern, FontWeight weight) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    Complete(config, pattern, weight);
    FcResult result = FcResultNoMatch;
    // Trimming is off (`FcFalse`): it would drop faces whose characters earlier ones already
    // cover, and `FindForLanguage` may prefer just such a face.
    FcFontSet* fonts = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    return fonts;
}

bool HasChar(FcPattern* font, char32_t c) {
    FcCharSet* charset = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch && FcCharSetHasChar(charset, c);
}

// Needs an exact language match. A face listed for the same language in another territory, such as
// "zh-cn" when "zh-tw" is asked for, does not count.
bool Writes(FcPattern* font, const FcChar8* language) {
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch && FcLangSetHasLang(languages, language) == FcLangEqual;
}

// The view points into the pattern's own string, so it must not be used after the pattern or its
// font set is destroyed.
std::string_view FamilyOf(FcPattern* font) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch || family == nullptr) return {};
    return reinterpret_cast<const char*>(family);
}

bool IsUprightAt(FcPattern* font, FontWeight weight) {
    // A property that is missing or is not a plain number leaves -1, which equals neither the
    // wanted weight nor the upright slant, so the face is refused.
    int fontWeight = -1;
    int slant = -1;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &fontWeight);
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    return fontWeight == FcWeightOf(weight) && slant == FC_SLANT_ROMAN;
}

// "Noto Sans" itself and its script cuts ("Noto Sans Arabic"), not a family that only begins
// with the same letters.
bool IsCutOf(std::string_view family, std::string_view superfamily) {
    // After `starts_with`, unequal sizes mean the family is longer, so the index is in range. For
    // "Noto Sans" (9 characters), "Noto Sans Arabic" has a blank at index 9 and passes.
    return family.starts_with(superfamily) && (family.size() == superfamily.size() || family[superfamily.size()] == ' ');
}

std::optional<FontFile> FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // Path and family are copied into strings here, so the result outlives the pattern it was read
    // from.
    return FontFile{reinterpret_cast<const char*>(file), index, std::string(FamilyOf(font))};
}

}  // namespace

bool FontMatcher::Ok() const { return config_ != nullptr; }

FontMatcher::FontMatcher() {
    config_ = FcInitLoadConfigAndFonts();
    if (config_ == nullptr) Log::Error("Cannot load the fontconfig configuration; texts will not be drawn.");
}

FontMatcher::~FontMatcher() {
    if (config_ == nullptr) return;
    FcConfigDestroy(config_);
    // Releases fontconfig's own caches as well, so nothing of it outlives the engine.
    FcFini();
}

std::optional<FontFile> FontMatcher::FindFamily(std::string_view family, FontWeight weight) const {
    if (config_ == nullptr) return std::nullopt;
    // Fontconfig needs a terminated string, which a `string_view` does not guarantee.
    const std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    Complete(config_, pattern, weight);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (font == nullptr) return std::nullopt;
    // Fontconfig always answers with something; only a face of that very family will do.
    bool same = false;
    FcChar8* found = nullptr;
    // A face can carry several family names, for instance in different languages, so each is
    // compared until one matches.
    for (int i = 0; !same && FcPatternGetString(font, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
        same = FcStrCmpIgnoreCase(found, reinterpret_cast<const FcChar8*>(name.c_str())) == 0;
    }
    std::optional<FontFile> file = same ? FileOf(font) : std::nullopt;
    // The result bears the name that was asked for, which may differ in case from the face's own
    // or be one of its other names.
    if (file) file->family = name;
    FcPatternDestroy(font);
    return file;
}

std::optional<FontFile> FontMatcher::FindCovering(char32_t c, FontWeight weight) const {
    if (config_ == nullptr) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    // The pattern holds its own reference to the set, so this one is given up at once.
    FcCharSetDestroy(wanted);
    FcFontSet* fonts = SortedSansSerif(config_, pattern, weight);
    std::optional<FontFile> file;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && !file; ++i) {
        // The character in the request influences the ranking without excluding faces that lack
        // it, hence the test. The first face that has it and yields a file ends the loop.
        if (HasChar(fonts->fonts[i], c)) file = FileOf(fonts->fonts[i]);
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    return file;
}

std::optional<FontFile> FontMatcher::FindForLanguage(std::string_view language, char32_t probe, FontWeight weight,
                                                     std::string_view preferredFamily) const {
    if (config_ == nullptr) return std::nullopt;
    const std::string tag(language);
    const auto* wanted = reinterpret_cast<const FcChar8*>(tag.c_str());
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_LANG, wanted);
    FcFontSet* fonts = SortedSansSerif(config_, pattern, weight);
    // Both point into `fonts`, so the file has to be read from them before the set is destroyed.
    FcPattern* first = nullptr;
    FcPattern* preferred = nullptr;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (!Writes(font, wanted) || !HasChar(font, probe)) continue;
        if (first == nullptr) first = font;
        const std::string_view family = FamilyOf(font);
        if (!IsCutOf(family, preferredFamily) || !IsUprightAt(font, weight)) continue;
        // The strict comparison keeps the higher ranked of two equally long names. "Noto Sans
        // Arabic" (16 characters) beats "Noto Sans Arabic UI" (19) in whichever order they come.
        if (preferred == nullptr || family.size() < FamilyOf(preferred).size()) preferred = font;
    }
    std::optional<FontFile> file;
    if (first != nullptr) file = FileOf(preferred != nullptr ? preferred : first);
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    return file;
}

}  // namespace engine
