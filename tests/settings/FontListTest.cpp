/*
 * Checks that reading a font list from JSON overrides the defaults in a font manager's setup entry
 * by entry. Each test starts from a default setup, passes it to the reader to be changed in place,
 * and then compares setup and log. Faulty input costs only the entry it stands in, and it is
 * logged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "settings/FontList.h"
#include "tests/common/LogCapture.h"

using orchard::FontManager;
using orchard::Language;

namespace {

const orchard::FontAssetCreationData& Entry(const FontManager::Setup& setup, Language language) {
    // The language's enum value is the index, so this relies on the entries standing in enum
    // order, which the first test checks after reading.
    return setup.creationDatas[static_cast<std::size_t>(language)];
}

}  // namespace

TEST(FontList, ReadsEachLanguagesFontAndKeepsTheDefaultOfAFaultyEntry) {
    orchard::testing::LogCapture log;
    FontManager::Setup setup;
    // Called without its namespace: the compiler finds it through the type of the setup argument.
    // The faults differ: an empty family, a number, an unknown weight, a missing weight, and text
    // in place of an object.
    ReadFontList(nlohmann::json::parse(R"({
        "baseFamily": "Noto Serif",
        "languages": {
            "Korean": { "family": "Noto Serif CJK KR", "weight": "Regular" },
            "Japanese": { "family": "", "weight": "Bold" },
            "Arabic": { "family": 3, "weight": "Bold" },
            "Hindi": { "family": "Noto Serif Devanagari", "weight": "Heavy" },
            "Hebrew": { "family": "Noto Serif Hebrew" },
            "Russian": "Noto Serif",
            "Klingon": { "family": "Noto Sans", "weight": "Bold" }
        }
    })"),
                 "fonts.json", setup);
    const FontManager::Setup defaults;
    EXPECT_EQ(setup.baseFamily, "Noto Serif");
    EXPECT_EQ(Entry(setup, Language::Korean).Family, "Noto Serif CJK KR");
    EXPECT_EQ(Entry(setup, Language::Korean).Weight, engine::FontWeight::Regular);
    for (const Language faulty : {Language::Japanese, Language::Arabic, Language::Hindi, Language::Hebrew, Language::Russian}) {
        // An entry is taken whole or not at all: Hindi has a usable family, yet its unknown weight
        // means the default family stays too.
        EXPECT_EQ(Entry(setup, faulty).Family, Entry(defaults, faulty).Family) << orchard::NameOf(faulty);
        EXPECT_EQ(Entry(setup, faulty).Weight, engine::FontWeight::Bold) << orchard::NameOf(faulty);
    }
    EXPECT_EQ(Entry(setup, Language::Polish).Family, "Noto Sans") << "a language left out keeps its default";
    for (std::size_t i = 0; i < setup.creationDatas.size(); ++i) EXPECT_EQ(setup.creationDatas[i].Language, static_cast<Language>(i));
    // The five faulty languages and the unknown \"Klingon\", whose own entry is well formed.
    ASSERT_EQ(log.Errors().size(), 6u) << "one line per faulty entry";
    for (const char* line : {"fonts.json: Japanese needs a \"family\" name and a \"weight\" of \"Regular\" or \"Bold\"; it keeps \"Noto Sans CJK JP\"",
                             "fonts.json: \"Klingon\" is not a language of the game; skipped"}) {
        EXPECT_NE(std::find(log.Errors().begin(), log.Errors().end(), line), log.Errors().end()) << line;
    }
}

TEST(FontList, AListOfTheWrongShapeLeavesEveryDefault) {
    // An array as the root, members of the wrong type, and an empty base family beside a Korean
    // entry without a weight.
    for (const char* text : {R"([])", R"({"baseFamily": 7, "languages": []})", R"({"languages": {"Korean": {"family": "X"}}, "baseFamily": ""})"}) {
        orchard::testing::LogCapture log;
        FontManager::Setup setup;
        ReadFontList(nlohmann::json::parse(text), "fonts.json", setup);
        EXPECT_EQ(setup.baseFamily, "Noto Sans") << text;
        EXPECT_EQ(Entry(setup, Language::Korean).Family, "Noto Sans CJK KR") << text;
        EXPECT_FALSE(log.Errors().empty()) << text;
    }
}
