/*
 * Checks the choice of a starting language from a culture name such as \"pt-BR\", by way of one
 * table run through a single static call. Case is ignored and an underscore serves as well as a
 * hyphen. Names that match no supported start fall back to English.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "framework/Language.h"
#include "settings/Localization.h"

namespace {

using orchard::Language;

TEST(CultureLanguage, EachCultureStartsInItsLanguage) {
    // The first part must match whole, so \"zhx-TW\" is not Chinese. For Chinese a Hans or Hant
    // script overrules the region: \"zh-Hans-HK\" is Simplified. Another script, as in
    // \"zh-Latn-TW\", leaves it to the region, and what follows an \"x\" is not read as one, so
    // \"zh-x-tw\" is Simplified.
    const std::pair<std::string_view, Language> cases[] = {
        {"en-US", Language::English},
        {"EN-us", Language::English},
        {"ko-KR", Language::Korean},
        {"ja_JP", Language::Japanese},
        {"de-CH", Language::German},
        {"es-419", Language::Spanish},
        {"fr-CA", Language::French},
        {"it", Language::Italian},
        {"pt-BR", Language::Portuguese},
        {"pt-PT", Language::Portuguese},
        {"ru-RU", Language::Russian},
        {"ar-EG", Language::Arabic},
        {"hi-IN", Language::Hindi},
        // Chinese: the script decides, then the region.
        {"zh", Language::ChineseSimplified},
        {"zh-CN", Language::ChineseSimplified},
        {"zh-SG", Language::ChineseSimplified},
        {"zh-Hans", Language::ChineseSimplified},
        {"zh-Hant", Language::ChineseTraditional},
        {"zh-Hant-TW", Language::ChineseTraditional},
        {"zh-hant-tw", Language::ChineseTraditional},
        {"zh-Hans-HK", Language::ChineseSimplified},
        {"zh-Hant-CN", Language::ChineseTraditional},
        {"zh-HK", Language::ChineseTraditional},
        {"zh-MO", Language::ChineseTraditional},
        {"zh_TW", Language::ChineseTraditional},
        {"ZH-tw", Language::ChineseTraditional},
        {"zh-yue-HK", Language::ChineseTraditional},
        {"zh-Latn-TW", Language::ChineseTraditional},
        {"zh-x-tw", Language::ChineseSimplified},
        // The player picks these in the settings.
        {"tr-TR", Language::English},
        {"id-ID", Language::English},
        {"he-IL", Language::English},
        {"nl-NL", Language::English},
        {"pl-PL", Language::English},
        // Nothing to go by.
        {"", Language::English},
        {"C", Language::English},
        {"-", Language::English},
        {"english", Language::English},
        {"zhx-TW", Language::English},
        {"\xff\xfe-\x01", Language::English},
    };
    for (const auto& [culture, language] : cases) {
        // Names are compared instead of enum values so that a failure prints the languages in
        // words.
        EXPECT_EQ(orchard::NameOf(orchard::Localization::GetCultureLanguage(culture)), orchard::NameOf(language)) << '"' << culture << '"';
    }
}

}  // namespace
