/*
 * Resolves a font for the base family and for each language, then gives the font library a
 * fallback chain built from them. The lookup is lazy: the methods that need fonts call FindFonts
 * first, which fills the base font and then runs InitializeOSFont for every slot. Filling or
 * emptying a slot rebuilds the chain, so chain and slots stay in step. Each language's probe
 * character decides whether a face can serve it, both when a slot is filled and when
 * GetFontLanguage examines a font.
 */
#include "settings/FontManager.h"

#include <algorithm>
#include <optional>

#include "engine/log/Log.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

namespace orchard {

namespace {

/// A font serves a language when its face has the language's probe character; `tag` is the
/// language as fontconfig knows it.
struct LanguageProbe {
    Language language;
    char32_t probe;
    std::string_view tag;
};

// Rows must follow the order of Language, because InitializeOSFont picks a row by the language's
// slot number.
constexpr PerLanguage<LanguageProbe> kProbes = {{
    {Language::English, U'\u0061', "en"},
    {Language::Korean, U'\uAC00', "ko"},
    {Language::Japanese, U'\u306B', "ja"},
    {Language::ChineseSimplified, U'\u4F60', "zh-cn"},
    {Language::ChineseTraditional, U'\u4F60', "zh-tw"},
    {Language::German, U'\u00E4', "de"},
    {Language::Spanish, U'\u00E9', "es"},
    {Language::French, U'\u00E7', "fr"},
    {Language::Italian, U'\u00E0', "it"},
    {Language::Portuguese, U'\u00EA', "pt"},
    {Language::Russian, U'\u0434', "ru"},
    {Language::Arabic, U'\u0644', "ar"},
    {Language::Hindi, U'\u0909', "hi"},
    {Language::Turkish, U'\u011F', "tr"},
    {Language::Indonesian, U'\u0061', "id"},
    {Language::Hebrew, U'\u05EA', "he"},
    {Language::Dutch, U'\u0061', "nl"},
    {Language::Polish, U'\u0061', "pl"},
}};

constexpr bool InLanguageOrder(const PerLanguage<LanguageProbe>& probes) {
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (probes[i].language != static_cast<Language>(i)) return false;
    }
    return true;
}
// Also catches a language added without a row: the array's missing last row would be zero-filled,
// and its language 0 would not match its index.
static_assert(InLanguageOrder(kProbes));

/// The language's slot, or nothing for a value outside the languages (a stored value may be
/// anything).
std::optional<std::size_t> SlotOf(Language language) {
    const auto value = static_cast<std::int32_t>(language);
    // Language::End itself is refused too, as it is the number of slots and not a slot.
    if (value < 0 || value >= static_cast<std::int32_t>(Language::End)) return std::nullopt;
    return static_cast<std::size_t>(value);
}

const char* WeightName(engine::FontWeight weight) { return weight == engine::FontWeight::Bold ? "Bold" : "Regular"; }

}  // namespace

FontManager::FontManager(Setup setup) : setup_(std::move(setup)) {}

const FontAssetCreationData* FontManager::GetFontAssetCreationData(Language language) const {
    const auto slot = SlotOf(language);
    return slot ? &setup_.creationDatas[*slot] : nullptr;
}

// The caller gets a reference to the live slots, so later InitializeOSFont and DestroyOSFont calls
// show through it, and an entry may be null.
const PerLanguage<std::shared_ptr<const engine::Font>>& FontManager::FontAssets() {
    FindFonts();
    return fontAssets_;
}

const std::shared_ptr<const engine::Font>& FontManager::BaseFont() {
    FindFonts();
    return baseFont_;
}

std::shared_ptr<const engine::Font> FontManager::FontFor(Language language) {
    FindFonts();
    const auto slot = SlotOf(language);
    return slot && fontAssets_[*slot] ? fontAssets_[*slot] : baseFont_;
}

std::vector<Language> FontManager::GetFontLanguage(const engine::Font& font) {
    std::vector<Language> languages;
    // Needs no lookup of the installed fonts, since it tests only the face it is given; a face
    // with none of the probes gives an empty list.
    for (const LanguageProbe& probe : kProbes) {
        if (engine::GetFonts().HasGlyph(font, probe.probe)) languages.push_back(probe.language);
    }
    return languages;
}

void FontManager::InitializeOSFont(Language language) {
    FindFonts();
    const auto slot = SlotOf(language);
    // A filled slot is left alone, so replacing a language's font takes DestroyOSFont first.
    if (!slot || fontAssets_[*slot]) return;
    const FontAssetCreationData& data = setup_.creationDatas[*slot];
    const LanguageProbe& probe = kProbes[*slot];
    engine::FontLibrary& fonts = engine::GetFonts();
    std::shared_ptr<const engine::Font> font = fonts.Find(data.Family, data.Weight);
    // Being installed is not enough: a family that lacks the probe, such as a Latin face set for
    // Korean without U+AC00, is replaced as well.
    if (!font || !fonts.HasGlyph(*font, probe.probe)) {
        // The message is built before the search below overwrites font, because its wording
        // depends on whether the family was missing or merely lacked the probe.
        const std::string fault = engine::Format("{0}: the font \"{1}\" ({2}) {3}", NameOf(language), data.Family, WeightName(data.Weight),
                                                 font ? "has no " + engine::CodePointName(probe.probe) : std::string("is not installed"));
        font = fonts.FindForLanguage(probe.tag, probe.probe, data.Weight);
        if (font) {
            engine::Log::Warning("{0}; its text uses {1}, the installed face that writes \"{2}\".", fault, font->Family(), probe.tag);
        } else {
            engine::Log::Warning("{0} and no installed face writes \"{1}\"; its text is drawn with {2} and its fallbacks.", fault, probe.tag,
                                 baseFont_ ? baseFont_->Family() : std::string("the default face"));
        }
    }
    // May store null, which leaves the slot empty; FontFor then answers with the base font, and a
    // later call searches again.
    fontAssets_[*slot] = std::move(font);
    RebuildFallbackChain();
}

void FontManager::DestroyOSFont(Language language) {
    // Looking the fonts up first matters even here: otherwise the first lookup, coming later,
    // would fill the emptied slot again.
    FindFonts();
    const auto slot = SlotOf(language);
    if (!slot || !fontAssets_[*slot]) return;
    fontAssets_[*slot].reset();
    RebuildFallbackChain();
}

std::shared_ptr<const engine::Font> FontManager::UpdateCharacters(std::string_view text) {
    FindFonts();
    std::vector<char32_t> characters;
    engine::DecodeUtf8(text, characters);
    // Format characters have no picture, so no face needs to have them.
    std::erase_if(characters, engine::IsIgnorable);
    engine::FontLibrary& fonts = engine::GetFonts();
    const auto hasAll = [&](const std::shared_ptr<const engine::Font>& font) {
        // An empty slot never qualifies, while a text with no characters left is satisfied by the
        // first font present.
        return font && std::all_of(characters.begin(), characters.end(), [&](char32_t c) { return fonts.HasGlyph(*font, c); });
    };
    if (hasAll(baseFont_)) return baseFont_;
    const auto found = std::find_if(fontAssets_.begin(), fontAssets_.end(), hasAll);
    return found != fontAssets_.end() ? *found : baseFont_;
}

// Starting fontconfig and opening every language's face takes a few tens of milliseconds, so it
// waits for the first label shown (a game scene shows none until a popup opens); texts drawn
// before that use the font library's own chain.
void FontManager::FindFonts() {
    if (fontsFound_) return;
    // Set before the work starts, because InitializeOSFont calls back into this method; set any
    // later, the two would call each other without end.
    fontsFound_ = true;
    // The base font must be settled before the loop, since each InitializeOSFont puts it at the
    // head of the chain and may name it in a warning.
    baseFont_ = engine::GetFonts().Find(setup_.baseFamily, kBaseWeight);
    if (!baseFont_) {
        baseFont_ = engine::GetFonts().Default();
        engine::Log::Warning("The base font \"{0}\" is not installed; texts start from {1}.", setup_.baseFamily,
                             baseFont_ ? baseFont_->Family() : std::string("no face"));
    }
    for (std::size_t slot = 0; slot < fontAssets_.size(); ++slot) InitializeOSFont(static_cast<Language>(slot));
}

void FontManager::RebuildFallbackChain() {
    std::vector<std::shared_ptr<const engine::Font>> chain{baseFont_};
    for (const auto& font : fontAssets_) {
        // Fonts are compared by pointer, so one font object shared by several languages, or by a
        // language and the base, is linked once at its earliest place.
        if (font && std::find(chain.begin(), chain.end(), font) == chain.end()) chain.push_back(font);
    }
    engine::GetFonts().SetFallbackChain(kBaseWeight, std::move(chain));
}

}  // namespace orchard
