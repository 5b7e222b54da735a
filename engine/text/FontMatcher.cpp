#include "engine/text/FontMatcher.h"

#include <fontconfig/fontconfig.h>

#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

int FcWeightOf(FontWeight weight) { return weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR; }

std::optional<FontFile> FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcChar8* family = nullptr;
    FcPatternGetString(font, FC_FAMILY, 0, &family);
    return FontFile{reinterpret_cast<const char*>(file), index, family ? reinterpret_cast<const char*>(family) : ""};
}

}  // namespace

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
    const std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightOf(weight));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (font == nullptr) return std::nullopt;
    // Fontconfig always answers with something; only a face of that very family will do.
    bool same = false;
    FcChar8* found = nullptr;
    for (int i = 0; !same && FcPatternGetString(font, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
        same = FcStrCmpIgnoreCase(found, reinterpret_cast<const FcChar8*>(name.c_str())) == 0;
    }
    std::optional<FontFile> file = same ? FileOf(font) : std::nullopt;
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
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightOf(weight));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);
    std::optional<FontFile> file;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && !file; ++i) {
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch || !FcCharSetHasChar(charset, c)) continue;
        file = FileOf(fonts->fonts[i]);
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    return file;
}

}  // namespace engine
