/*
 * Checks how the font library picks a face: by family, by language, and through the fallback chain
 * that serves characters a font lacks. The fixture builds a new harness for each test, and lookups
 * by family go through its Find, which asks for the bold weight. The expected names are Noto
 * families, so those fonts have to be available to the library.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "tests/common/EngineHarness.h"

namespace {

using engine::FontWeight;

class FontLibraryFixture : public ::testing::Test {
protected:
    engine::FontLibrary& Fonts() { return engine::GetFonts(); }
    std::shared_ptr<const engine::Font> Find(const char* family) { return Fonts().Find(family, FontWeight::Bold); }

    orchard::testing::EngineHarness harness;
};

// One expected match: a language tag, a character the face must have, and the family that should
// be chosen.
struct LanguageMatch {
    const char* tag;
    char32_t probe;
    const char* family;
};

}  // namespace

TEST_F(FontLibraryFixture, TellsWhetherAFontsOwnFaceHasAGlyph) {
    const auto sans = Find("Noto Sans");
    ASSERT_NE(sans, nullptr);
    EXPECT_TRUE(Fonts().HasGlyph(*sans, U'a'));
    EXPECT_FALSE(Fonts().HasGlyph(*sans, U'\uAC00')) << "the chain has Hangul, the face has not";
    EXPECT_TRUE(Fonts().HasGlyph(*Find("Noto Sans CJK KR"), U'\uAC00'));
}

TEST_F(FontLibraryFixture, FindsTheFaceThatWritesALanguage) {
    // fontconfig ranks DejaVu Sans first for Arabic and Hebrew; a Noto Sans face of the weight wins.
    const LanguageMatch matches[] = {
        {"en", U'a', "Noto Sans"},           {"ko", U'\uAC00', "Noto Sans CJK KR"},       {"ja", U'\u306B', "Noto Sans CJK JP"},
        {"zh-cn", U'\u4F60', "Noto Sans CJK SC"}, {"zh-tw", U'\u4F60', "Noto Sans CJK TC"}, {"ar", U'\u0644', "Noto Sans Arabic"},
        {"he", U'\u05EA', "Noto Sans Hebrew"},  {"hi", U'\u0909', "Noto Sans Devanagari"},  {"ru", U'\u0434', "Noto Sans"},
    };
    for (const LanguageMatch& match : matches) {
        const auto font = Fonts().FindForLanguage(match.tag, match.probe, FontWeight::Bold);
        ASSERT_NE(font, nullptr) << match.tag;
        EXPECT_EQ(font->Family(), match.family) << match.tag;
        // Comparing the pointers shows that both lookups lead to one shared font object, not to
        // two loaded copies.
        EXPECT_EQ(font, Find(match.family)) << match.tag << ": the same font as asking for the family";
        EXPECT_TRUE(Fonts().HasGlyph(*font, match.probe)) << match.tag;
    }
    // A face has to write the language and also have the probe character. If either fails the
    // result is null, not a near match.
    EXPECT_EQ(Fonts().FindForLanguage("ko", U'\u1230', FontWeight::Bold), nullptr) << "no face writing Korean has Ethiopic";
    EXPECT_EQ(Fonts().FindForLanguage("xx-nowhere", U'a', FontWeight::Bold), nullptr);
}

TEST_F(FontLibraryFixture, ASetChainReplacesTheDefaultOneAndKeepsEachFaceOnce) {
    const std::vector<std::string> defaults = Fonts().FallbackChain(FontWeight::Bold);
    ASSERT_EQ(defaults.front(), "Noto Sans");
    const auto sans = Find("Noto Sans");
    const auto korean = Find("Noto Sans CJK KR");
    // The null entry is skipped and the second `sans` dropped, so five entries leave three names
    // in the order they first appear.
    Fonts().SetFallbackChain(FontWeight::Bold, {sans, korean, nullptr, sans, Find("Noto Sans CJK JP")});
    EXPECT_EQ(Fonts().FallbackChain(FontWeight::Bold), (std::vector<std::string>{"Noto Sans", "Noto Sans CJK KR", "Noto Sans CJK JP"}));
    EXPECT_EQ(Fonts().FallbackChain(FontWeight::Regular).size(), std::size(engine::FontLibrary::kFallbackFamilies))
        << "the other weight keeps its default chain";

    // Ideographs written differently in Korea and Japan come from the first CJK face of the chain.
    EXPECT_EQ(Fonts().FaceFor(*sans, U'\u76F4')->Family(), "Noto Sans CJK KR");
    // Thai is in none of them: fontconfig's face for it still joins the end.
    EXPECT_EQ(Fonts().FaceFor(*sans, U'\u0E01')->Family(), "Noto Sans Thai");
    // The lookup of the Thai letter itself lengthened the chain, so the check for exactly three
    // names has to come before it.
    EXPECT_EQ(Fonts().FallbackChain(FontWeight::Bold).back(), "Noto Sans Thai");
}
