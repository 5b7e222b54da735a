/*
 * Checks how a font manager picks a face for each language, keeps the engine's fallback chain in
 * step with its slots and hands fonts to labels. The fixture spawns the manager in a headless
 * engine and asks for one font, since nothing is looked up before that; the tests then compare the
 * slots, the engine's chain and the collected warnings. Slots are indexed by the language's
 * number, so chain and warnings are compared in language order. One test builds its own engine
 * instead, because fontconfig must be narrowed to a single font before that engine starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "settings/FontManager.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"

using orchard::FontManager;
using orchard::Language;

namespace {

// Asks the engine's font library and not the manager, so a test sees the chain that was really set
// for the base weight, as family names in order.
std::vector<std::string> Chain() { return engine::GetFonts().FallbackChain(FontManager::kBaseWeight); }

// The slots of FontAssets() and the creation data are indexed by the enumerator's value, so an
// index turns back into its language by a plain cast.
Language LanguageAt(std::size_t index) { return static_cast<Language>(index); }

/// A font manager started on a headless engine, its warnings collected.
class FontManagerFixture : public ::testing::Test {
protected:
    /// A manager that has looked its fonts up, as the first label shown makes it.
    FontManager& StartManager(FontManager::Setup setup = {}) {
        manager = &harness.Spawn<FontManager>("Fonts", std::move(setup));
        // The frame alone looks nothing up. The request after it fills the slots of all languages,
        // so chain and warnings are complete when this returns.
        harness.StepFrames(1);
        (void)manager->FontFor(Language::English);
        return *manager;
    }

    /// Whether a label in `font` leaves ink on the screen.
    bool DrawsInk(const std::string& value, std::shared_ptr<const engine::Font> font) {
        // A 500 by 200 box centred on 540 by 960 starts at x 20 and y 380, which is the rectangle
        // read back below.
        auto& canvas = harness.Spawn<engine::Canvas>("canvas");
        canvas.SetReferenceResolution({540.0f, 960.0f});
        engine::Object& object = harness.Scenes().CreateObject("label", &canvas.GetTransform());
        object.AddComponent<engine::RectTransform>().SetSizeDelta({500.0f, 200.0f});
        auto& text = object.AddComponent<engine::Text>();
        text.SetFont(std::move(font));
        text.SetFontSize(48.0f);
        text.SetValue(value);
        harness.StepFrames(1);
        const engine::Bitmap frame = engine::GetGraphics().ReadPixels(engine::Rect{20.0f, 380.0f, 500.0f, 200.0f});
        // The pixels are already copied. The canvas goes, and the label under it, so that a second
        // call in the same test cannot count this label's ink.
        harness.Scenes().Destroy(canvas.GetObject());
        // Goes pixel by pixel, four bytes each, and looks at the first one, red. Only 96 and above
        // counts, so very faint pixels do not pass as ink.
        for (std::size_t i = 0; i < frame.rgba.size(); i += 4) {
            if (frame.rgba[i] >= 96) return true;
        }
        return false;
    }

    // Declared before the harness, so it exists while the engine starts and, as members are
    // destroyed in reverse, still does while the engine is torn down.
    orchard::testing::LogCapture log;
    orchard::testing::EngineHarness harness;
    // Null until StartManager() runs.
    FontManager* manager = nullptr;
};

/// A device whose only installed font is Noto Sans Bold: fontconfig is given a configuration
/// that lists nothing else while this lives.
class DeviceWithOnlyNotoSans {
public:
    // Order matters here: the probe engine finds the real file under the machine's own
    // configuration, and only then is fontconfig pointed at the narrow one. An engine that should
    // see the narrow device must be created after this object.
    DeviceWithOnlyNotoSans() {
        // Declared outside the block because the path is needed after the probe engine has ended.
        std::filesystem::path notoSans;
        {
            orchard::testing::EngineHarness probe;
            notoSans = engine::GetFonts().FaceOf(*engine::GetFonts().Find("Noto Sans"))->File();
        }
        std::filesystem::create_directory(folder_.Path() / "fonts");
        // Linking the single file shows fontconfig that font without the other fonts of its
        // folder.
        std::filesystem::create_symlink(notoSans, folder_.Path() / "fonts" / notoSans.filename());
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the variable names it. The cache lies in the temporary folder too, which keeps it apart
        // from the machine's own font cache.
        std::ofstream(folder_.Path() / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig><dir>" << (folder_.Path() / "fonts").string()
                                                     << "</dir><cachedir>" << (folder_.Path() / "cache").string() << "</cachedir></fontconfig>";
        // Copied into a string, since the pointer getenv returns may no longer hold after the
        // setenv below.
        if (const char* previous = std::getenv("FONTCONFIG_FILE")) previous_ = previous;
        setenv("FONTCONFIG_FILE", (folder_.Path() / "fonts.conf").c_str(), 1);
    }
    // A copy would restore the environment a second time.
    DeviceWithOnlyNotoSans(const DeviceWithOnlyNotoSans&) = delete;
    DeviceWithOnlyNotoSans& operator=(const DeviceWithOnlyNotoSans&) = delete;
    ~DeviceWithOnlyNotoSans() {
        // A variable that was not set before is removed, not left as an empty text. The folder
        // member is destroyed after this body, so the variable stops naming the file first.
        if (previous_) {
            setenv("FONTCONFIG_FILE", previous_->c_str(), 1);
        } else {
            unsetenv("FONTCONFIG_FILE");
        }
    }

private:
    orchard::testing::TemporaryFolder folder_;
    // Empty when the variable was not set at the start.
    std::optional<std::string> previous_;
};

}  // namespace

TEST_F(FontManagerFixture, EveryLanguageGetsTheFaceItsDataNamesAndThatFaceWritesIt) {
    FontManager& fonts = StartManager();
    for (std::size_t i = 0; i < fonts.FontAssets().size(); ++i) {
        const auto& font = fonts.FontAssets()[i];
        // An assertion that ends the test, because the lines below dereference the font.
        ASSERT_NE(font, nullptr) << orchard::NameOf(LanguageAt(i));
        // Japanese must not get the Korean cut (or any other) though all of them have its kana.
        EXPECT_EQ(font->Family(), fonts.FontAssetCreationDatas()[i].Family) << orchard::NameOf(LanguageAt(i));
        // The way back from a font to its languages gives a list, since several languages can
        // share a face. The slot's language must therefore be in it, not equal to it.
        const std::vector<Language> serves = FontManager::GetFontLanguage(*font);
        EXPECT_NE(std::find(serves.begin(), serves.end(), LanguageAt(i)), serves.end()) << orchard::NameOf(LanguageAt(i));
        EXPECT_EQ(fonts.FontFor(LanguageAt(i)), font);
    }
    // The loop compares against the setup's own data; this line names the family outright, so a
    // wrong name in that data fails too.
    EXPECT_EQ(fonts.FontAssets()[static_cast<std::size_t>(Language::Japanese)]->Family(), "Noto Sans CJK JP");
    // Eleven languages share the base font. Whole vectors are compared, so their order counts as
    // well.
    EXPECT_EQ(FontManager::GetFontLanguage(*fonts.BaseFont()),
              (std::vector<Language>{Language::English, Language::German, Language::Spanish, Language::French, Language::Italian,
                                     Language::Portuguese, Language::Russian, Language::Turkish, Language::Indonesian, Language::Dutch,
                                     Language::Polish}));
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

TEST_F(FontManagerFixture, TheChainIsTheBaseFontThenTheLanguagesFontsInOrderEachOnce) {
    FontManager& fonts = StartManager();
    // Eight families for eighteen languages: the eleven that use Noto Sans add nothing beyond the
    // base font at the front.
    const std::vector<std::string> full{"Noto Sans",        "Noto Sans CJK KR", "Noto Sans CJK JP",     "Noto Sans CJK SC",
                                        "Noto Sans CJK TC", "Noto Sans Arabic", "Noto Sans Devanagari", "Noto Sans Hebrew"};
    EXPECT_EQ(Chain(), full);

    fonts.DestroyOSFont(Language::Korean);
    // Destroying empties the slot, yet asking for the language still gives a usable font, not
    // null.
    EXPECT_EQ(fonts.FontAssets()[static_cast<std::size_t>(Language::Korean)], nullptr);
    EXPECT_EQ(fonts.FontFor(Language::Korean), fonts.BaseFont());
    std::vector<std::string> withoutKorean = full;
    // Index 0 is the base font and index 1 the Korean face, the first language font after it.
    withoutKorean.erase(withoutKorean.begin() + 1);
    EXPECT_EQ(Chain(), withoutKorean);

    fonts.InitializeOSFont(Language::Korean);
    EXPECT_EQ(Chain(), full) << "back in its place in language order";
    // English shares Noto Sans with the base font and ten other languages: the chain keeps it.
    fonts.DestroyOSFont(Language::English);
    EXPECT_EQ(Chain(), full);
}

TEST_F(FontManagerFixture, InitializingAFilledSlotOrAValueOutsideTheLanguagesChangesNothing) {
    FontManager& fonts = StartManager();
    // A copy taken before the calls. Comparing it later compares the font pointers, so a slot that
    // got another object would show.
    const auto before = fonts.FontAssets();
    // A chain the manager would never build shows whether it rebuilt its own.
    const auto serif = engine::GetFonts().Find("Noto Serif", FontManager::kBaseWeight);
    engine::GetFonts().SetFallbackChain(FontManager::kBaseWeight, {serif});
    // Korean is a slot already filled, End is the first value past the languages, and -1 and 1000
    // lie outside on both sides.
    for (const Language language : {Language::Korean, Language::End, static_cast<Language>(-1), static_cast<Language>(1000)}) {
        fonts.InitializeOSFont(language);
        // Destroying Korean would really empty its slot, so that round passes End instead, a value
        // without a slot.
        fonts.DestroyOSFont(language == Language::Korean ? Language::End : language);
        EXPECT_EQ(Chain(), std::vector<std::string>{"Noto Serif"}) << static_cast<int>(language);
    }
    EXPECT_EQ(fonts.FontAssets(), before);
    EXPECT_EQ(fonts.FontFor(static_cast<Language>(-1)), fonts.BaseFont());
    EXPECT_EQ(fonts.FontFor(Language::End), fonts.BaseFont());
    // Unlike FontFor(), which falls back to the base font, this lookup returns null outside the
    // languages, so a caller has to check it.
    EXPECT_EQ(fonts.GetFontAssetCreationData(Language::End), nullptr);
    EXPECT_EQ(fonts.GetFontAssetCreationData(Language::Hindi)->Family, "Noto Sans Devanagari");
}

TEST_F(FontManagerFixture, AFamilyThatCannotWriteItsLanguageGivesWayToTheFaceThatDoes) {
    // One slot set up with a family that cannot serve it: the family asked for, the fault its
    // warning must state and the face taken instead. Korean shows that being installed is not
    // enough: Noto Sans is found by name but lacks a Hangul syllable.
    struct Case {
        Language language;
        const char* family;
        const char* fault;
        const char* found;
    };
    // In language order, as the warnings come. fontconfig ranks DejaVu Sans first for Arabic and
    // Hebrew; the Noto Sans face is taken.
    const Case cases[] = {
        {Language::Korean, "Noto Sans", "has no U+AC00", "Noto Sans CJK KR"},
        {Language::Japanese, "No Such Family", "is not installed", "Noto Sans CJK JP"},
        {Language::Arabic, "No Such Family", "is not installed", "Noto Sans Arabic"},
        {Language::Hebrew, "Noto Sans Devanagari", "has no U+05EA", "Noto Sans Hebrew"},
    };
    FontManager::Setup setup;
    // Replaces just the family, and just in these four slots; the other languages keep the default
    // setup.
    for (const Case& c : cases) setup.creationDatas[static_cast<std::size_t>(c.language)].Family = c.family;
    FontManager& fonts = StartManager(setup);
    // Four faulty slots give four warnings, so the fourteen sound ones gave none. It must hold
    // before the warnings are indexed below.
    ASSERT_EQ(log.Warnings().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(fonts.FontFor(c.language)->Family(), c.found) << orchard::NameOf(c.language);
        const std::string& warning = log.Warnings()[i];
        // For Korean, one line has to contain the language's name, "Noto Sans", "has no U+AC00"
        // and "Noto Sans CJK KR".
        for (const std::string& part : {std::string(orchard::NameOf(c.language)), std::string(c.family), std::string(c.fault), std::string(c.found)}) {
            EXPECT_NE(warning.find(part), std::string::npos) << warning << " should say " << part;
        }
    }
}

TEST(FontManagerOnABareDevice, ALanguageNoInstalledFaceWritesKeepsAnEmptySlotAndUsesTheBaseFont) {
    // The narrowed device must come before the harness, whose engine reads fontconfig's
    // configuration. The fixture would have started its engine before this body ran, so it is not
    // used here. Locals end in reverse order, so the device also outlives the engine.
    DeviceWithOnlyNotoSans device;
    orchard::testing::LogCapture log;
    orchard::testing::EngineHarness harness;
    FontManager& fonts = harness.Spawn<FontManager>("Fonts", FontManager::Setup{});
    harness.StepFrames(1);
    EXPECT_TRUE(log.Warnings().empty()) << "nothing is looked up before a font is asked for";
    // Asking for one language's slot sets off the lookup for all of them, which is why warnings
    // for seven others follow.
    fonts.InitializeOSFont(Language::English);

    const Language unwritten[] = {Language::Korean, Language::Japanese, Language::ChineseSimplified, Language::ChineseTraditional,
                                  Language::Arabic, Language::Hindi,    Language::Hebrew};
    ASSERT_EQ(log.Warnings().size(), std::size(unwritten)) << "one line per language";
    for (std::size_t i = 0; i < std::size(unwritten); ++i) {
        const Language language = unwritten[i];
        EXPECT_EQ(fonts.FontAssets()[static_cast<std::size_t>(language)], nullptr);
        EXPECT_EQ(fonts.FontFor(language), fonts.BaseFont());
        const std::string& warning = log.Warnings()[i];
        // The creation data still names the wanted family although the slot stayed empty.
        const std::string family = fonts.GetFontAssetCreationData(language)->Family;
        for (const std::string& part : {std::string(orchard::NameOf(language)), family, std::string("drawn with Noto Sans and its fallbacks")}) {
            EXPECT_NE(warning.find(part), std::string::npos) << warning << " should say " << part;
        }
    }
    EXPECT_EQ(fonts.FontFor(Language::French)->Family(), "Noto Sans");
    // Empty slots add nothing to the chain, so the base font stands alone.
    EXPECT_EQ(Chain(), std::vector<std::string>{"Noto Sans"});
}

TEST_F(FontManagerFixture, ALabelKeepsDrawingAfterItsLanguageFontIsDestroyed) {
    FontManager& fonts = StartManager();
    const std::string hindi = "नमस्ते";
    // A second owner of the font: destroying the slot gives up the manager's share, not this one.
    std::shared_ptr<const engine::Font> held = fonts.FontFor(Language::Hindi);
    ASSERT_EQ(held->Family(), "Noto Sans Devanagari");
    fonts.DestroyOSFont(Language::Hindi);
    // Moved in, so the test keeps no share of its own while the label draws.
    EXPECT_TRUE(DrawsInk(hindi, std::move(held))) << "a label that held the font";
    // A new label of the language takes the base font; the chain lost Devanagari, and
    // fontconfig's face for it joins again.
    EXPECT_TRUE(DrawsInk(hindi, fonts.FontFor(Language::Hindi)));
    // U+0928 is the first letter of the word. Ink alone could also come from a missing-character
    // box, so the face chosen for that letter is checked by name.
    EXPECT_EQ(engine::GetFonts().FaceFor(*fonts.BaseFont(), U'\u0928')->Family(), "Noto Sans Devanagari");
}

TEST_F(FontManagerFixture, OutsideTextTakesTheFirstFontThatHasEveryCharacter) {
    FontManager& fonts = StartManager();
    struct Case {
        const char* text;
        const char* family;
    };
    // The font must cover the whole text. In "Kim 민준" Noto Sans has the Latin letters but no
    // Hangul, so the Korean face, which has both, takes all of it. The Ethiopic word is in none of
    // the manager's fonts and ends at the base font, not at null.
    const Case cases[] = {
        {"Anna Zoë", "Noto Sans"},
        {"김민준", "Noto Sans CJK KR"},
        {"Kim 민준", "Noto Sans CJK KR"},
        // Kana are in every CJK cut; the first in language order is Korean's.
        {"さくら", "Noto Sans CJK KR"},
        {"محمد", "Noto Sans Arabic"},
        // Bidi isolates around a name have no picture, and the CJK faces lack them.
        {"\u2066Kim 민준\u2069", "Noto Sans CJK KR"},
        {"ሰላም", "Noto Sans"},
        {"", "Noto Sans"},
    };
    for (const Case& c : cases) EXPECT_EQ(fonts.UpdateCharacters(c.text)->Family(), c.family) << c.text;
}
