#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "framework/Language.h"
#include "settings/FontAssetCreationData.h"

namespace orchard {

/// Keeps one installed font per language beside the game's base font and links them into the
/// fallback chain every text draws from: base font first, then the languages' fonts in language
/// order, each once. So a label in any font finds every language's characters, and a label of a
/// language can be drawn in that language's own face (`FontFor`). The first time a font is asked
/// for, every language's font is looked up among the installed fonts. A change of language needs nothing of it: the chain
/// holds every language's font whatever the language.
class FontManager : public engine::Singleton<FontManager> {
public:
    struct Setup {
        /// The head of the chain, asked for at `kBaseWeight`.
        std::string baseFamily{engine::FontLibrary::kDefaultFamily};
        PerLanguage<FontAssetCreationData> creationDatas = DefaultFontAssetCreationDatas();
    };

    /// Every text of the game is bold, so this is the weight whose chain the manager sets.
    static constexpr engine::FontWeight kBaseWeight = engine::FontWeight::Bold;

    explicit FontManager(Setup setup);

    [[nodiscard]] const PerLanguage<std::shared_ptr<const engine::Font>>& FontAssets();
    [[nodiscard]] const PerLanguage<FontAssetCreationData>& FontAssetCreationDatas() const { return setup_.creationDatas; }
    /// Nullptr for a value outside the languages.
    [[nodiscard]] const FontAssetCreationData* GetFontAssetCreationData(Language language) const;
    [[nodiscard]] const std::shared_ptr<const engine::Font>& BaseFont();
    /// The language's font; the base font while its slot is empty or for a value outside the
    /// languages.
    [[nodiscard]] std::shared_ptr<const engine::Font> FontFor(Language language);

    /// The languages, in order, whose probe character the font's own face has.
    [[nodiscard]] static std::vector<Language> GetFontLanguage(const engine::Font& font);

    /// Finds the language's font among the installed ones and rebuilds the chain: the family of
    /// its creation data when that face has the language's probe character, else the face
    /// fontconfig matches to the language. A value outside the languages, or a language that has
    /// its font, changes nothing. When no face writes the language the slot stays empty, with one
    /// warning.
    void InitializeOSFont(Language language);
    /// Empties the language's slot and rebuilds the chain; texts already holding the font keep
    /// drawing with it.
    void DestroyOSFont(Language language);
    /// The font whose own face has every character of `text` — the base font, else the
    /// languages' fonts in order — for texts from outside the game (player names); the base
    /// font when none has them all, whose chain then draws what it can.
    [[nodiscard]] std::shared_ptr<const engine::Font> UpdateCharacters(std::string_view text);

private:
    /// Looks every language's font up, once, when one is first asked for.
    void FindFonts();
    void RebuildFallbackChain();

    Setup setup_;
    std::shared_ptr<const engine::Font> baseFont_;
    PerLanguage<std::shared_ptr<const engine::Font>> fontAssets_;
    bool fontsFound_ = false;
};

}  // namespace orchard
