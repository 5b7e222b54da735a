#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/text/Font.h"
#include "framework/Language.h"

namespace orchard {

/// One value per language, entry i for language i.
template <typename T>
using PerLanguage = std::array<T, static_cast<std::size_t>(Language::End)>;

/// How the font of one language is made, as the designer sets it: the family fontconfig is
/// asked for and its weight.
struct FontAssetCreationData {
    orchard::Language Language = orchard::Language::English;
    std::string Family;
    engine::FontWeight Weight = engine::FontWeight::Bold;
};

/// The fonts the game ships with: the Noto family's face for each language's script, bold.
[[nodiscard]] PerLanguage<FontAssetCreationData> DefaultFontAssetCreationDatas();

}  // namespace orchard
