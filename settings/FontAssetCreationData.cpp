#include "settings/FontAssetCreationData.h"

#include <string_view>

namespace orchard {

namespace {

struct ScriptFamily {
    Language language;
    std::string_view family;
};

// Each CJK language has its own cut of Noto Sans CJK: the same characters take the forms its
// readers expect (Japanese and Chinese write many ideographs differently). The other languages
// write Latin or Cyrillic, which Noto Sans has.
constexpr ScriptFamily kScriptFamilies[] = {
    {Language::Korean, "Noto Sans CJK KR"},
    {Language::Japanese, "Noto Sans CJK JP"},
    {Language::ChineseSimplified, "Noto Sans CJK SC"},
    {Language::ChineseTraditional, "Noto Sans CJK TC"},
    {Language::Arabic, "Noto Sans Arabic"},
    {Language::Hindi, "Noto Sans Devanagari"},
    {Language::Hebrew, "Noto Sans Hebrew"},
};

constexpr std::string_view kLatinFamily = "Noto Sans";

}  // namespace

PerLanguage<FontAssetCreationData> DefaultFontAssetCreationDatas() {
    PerLanguage<FontAssetCreationData> datas;
    for (std::size_t i = 0; i < datas.size(); ++i) datas[i] = {static_cast<Language>(i), std::string(kLatinFamily), engine::FontWeight::Bold};
    for (const ScriptFamily& script : kScriptFamilies) datas[static_cast<std::size_t>(script.language)].Family = script.family;
    return datas;
}

}  // namespace orchard
