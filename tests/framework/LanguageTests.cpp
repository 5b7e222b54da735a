/*
 * Fixes the numbers and names of the Language enumeration and the conversion between them. NameOf
 * gives empty text for a value outside the enumeration, and ParseLanguage gives an empty optional
 * for a name it refuses.
 */
#include "framework/Language.h"

#include <gtest/gtest.h>

using orchard::Language;
using orchard::NameOf;
using orchard::ParseLanguage;

TEST(Language, ValuesAndNamesMatchTheSavedForm) {
    // The values are what the settings store saves; the names are the text tables' column keys.
    const std::pair<int, std::string_view> expected[] = {
        {0, "English"}, {3, "ChineseSimplified"}, {4, "ChineseTraditional"}, {11, "Arabic"}, {17, "Polish"}, {18, "End"},
    };
    for (const auto& [value, name] : expected) {
        EXPECT_EQ(NameOf(static_cast<Language>(value)), name) << value;
    }
}

TEST(Language, EveryLanguageParsesBackFromItsName) {
    // End is the count, 18, so this covers 0 to 17. End has a name but does not parse back.
    for (int value = 0; value < static_cast<int>(Language::End); ++value) {
        const auto language = static_cast<Language>(value);
        EXPECT_EQ(ParseLanguage(NameOf(language)), language) << NameOf(language);
    }
}

TEST(Language, ParsingRefusesTheCountUnknownNamesAndOtherCase) {
    for (const std::string_view name : {"End", "english", "Klingon", ""}) {
        EXPECT_FALSE(ParseLanguage(name).has_value()) << name;
    }
}

TEST(Language, ValueOutsideTheEnumerationHasNoName) {
    // 19 is the first value past End.
    EXPECT_EQ(NameOf(static_cast<Language>(19)), "");
    EXPECT_EQ(NameOf(static_cast<Language>(-1)), "");
}
