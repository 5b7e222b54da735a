/*
 * Checks labels that fill a template from a table of translations and from live variables, and a
 * dropdown that offers the languages. The fixture spawns the localization owner over a language
 * variable it keeps itself, then makes labels on one canvas. Tests change that variable or the
 * count and read the result from the label's text component at once, without stepping a frame.
 * Warnings are counted beside the text, since an unknown name still leaves something to show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "settings/GoogleSheetTable.h"
#include "settings/Localization.h"
#include "settings/LocalizedDropdown.h"
#include "settings/LocalizedString.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LogCapture.h"

namespace orchard::testing {
namespace {

// Entries are keyed by the language's name. A language left out gets no entry at all, not an empty
// one, and the tests of missing translations depend on that. The list is taken by value so its
// texts can be moved out.
GoogleSheetRow Row(std::string id, std::vector<std::pair<Language, std::string>> entries) {
    GoogleSheetRow row;
    row.SetID(std::move(id));
    for (auto& [language, text] : entries) row.Data().Add(std::string(NameOf(language)), std::move(text));
    return row;
}

/// A headless engine with the localization owner over its own language variable, a small table
/// and a label on a canvas.
class LocalizedStringTest : public ::testing::Test {
protected:
    LocalizedStringTest() : language(Language::English), count(120) {
        table.AddRow(Row("play", {{Language::English, "Play"}, {Language::German, "Spielen"}, {Language::Arabic, "العب"}}));
        table.AddRow(Row("coins", {{Language::English, "coins"}, {Language::German, "Münzen"}}));
        // Named like a variable that the template test adds, to make the two collide.
        table.AddRow(Row("count", {{Language::English, "a row"}}));
        harness.Spawn<Localization>("Localization", language);
        canvas = &harness.Spawn<engine::Canvas>("Canvas");
        harness.StepFrames(1);
    }

    /// A label whose text is aligned as designed before the label wakes.
    LocalizedString& Label(std::string text, std::vector<LocalVariable> variables = {},
                           engine::Text::HorizontalAlignment alignment = engine::Text::HorizontalAlignment::Center) {
        engine::Object& object = harness.Scenes().CreateObject("Label", &canvas->GetTransform());
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::Text>().SetAlignment(alignment, engine::Text::VerticalAlignment::Middle);
        // Added last, because it works on the text component already on the object. The text is
        // filled in by the time this returns.
        return object.AddComponent<LocalizedString>(nullptr, &table, std::move(text), std::move(variables));
    }

    // The shared data outlives the engine, whose components hear it until they are torn down.
    VariableLanguage language;
    VariableInt count;
    GoogleSheetTable table{"test"};
    EngineHarness harness;
    engine::Canvas* canvas = nullptr;
};

TEST_F(LocalizedStringTest, ExpandsTemplates) {
    struct Case {
        const char* text;
        const char* shown;
        int warnings;
    };
    // A lone closing brace is plain text, an unclosed name drops the rest of the template, and an
    // opening brace inside a name is skipped, so "{pl{ay}" reads as "play". Only a closed name
    // that is found nowhere warns, the empty name included. Names are case-sensitive: "Count" is
    // the variable, "count" the row.
    const Case cases[] = {
        {"no braces at all", "no braces at all", 0},
        {"{Count} {coins}", "120 coins", 0},
        {"{play}{coins}", "Playcoins", 0},
        {"a } b", "a } b", 0},
        {"x{}y", "xy", 1},
        {"{nothing} left", " left", 1},
        {"open {pla", "open ", 0},
        {"{pl{ay}", "Play", 0},
        // A row and a variable of one name: the row wins.
        {"{count}", "a row", 0},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count starts at zero.
        LogCapture log;
        LocalizedString& label = Label(c.text, {{"Count", &count}, {"count", &count}});
        EXPECT_EQ(label.TextComponent()->Value(), c.shown) << c.text;
        EXPECT_EQ(static_cast<int>(log.Warnings().size()), c.warnings) << c.text;
    }
    LogCapture log;
    Label("{}");
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("GoogleSheetRow[] does not exist."), std::string::npos);
}

TEST_F(LocalizedStringTest, FollowsItsVariablesAndTheLanguage) {
    LocalizedString& label = Label("{Count} {coins}", {{"Count", &count}});
    // No frame and no update call follows: the label has to hear the change itself.
    count.SetValue(121);
    EXPECT_EQ(label.TextComponent()->Value(), "121 coins");
    language.SetValue(Language::German);
    EXPECT_EQ(label.TextComponent()->Value(), "121 Münzen");

    // A disabled label is not kept up to date; it catches up when shown again.
    label.SetEnabled(false);
    language.SetValue(Language::English);
    count.SetValue(5);
    EXPECT_EQ(label.TextComponent()->Value(), "121 Münzen");
    // Both missed changes, the language and the count, arrive together here.
    label.SetEnabled(true);
    EXPECT_EQ(label.TextComponent()->Value(), "5 coins");
}

TEST_F(LocalizedStringTest, MissingTranslationShowsEnglishAndWarnsOnce) {
    // Set up before the label, so it covers the first English text, the switch to Japanese and the
    // explicit update.
    LogCapture log;
    LocalizedString& label = Label("{coins}");
    language.SetValue(Language::Japanese);
    // Expands the same missing entry a second time, which must not warn again.
    label.UpdateString();
    EXPECT_EQ(label.TextComponent()->Value(), "coins");
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(LocalizedStringTest, SideAlignedLabelsMoveToTheReadersStartInRightToLeftLanguages) {
    const auto left = engine::Text::HorizontalAlignment::Left;
    const auto right = engine::Text::HorizontalAlignment::Right;
    const auto center = engine::Text::HorizontalAlignment::Center;
    LocalizedString& leading = Label("{play}", {}, left);
    LocalizedString& centred = Label("{play}");
    // Arabic starts at the right, so the label designed for the left moves there; a centred one
    // has no side to change.
    language.SetValue(Language::Arabic);
    EXPECT_EQ(leading.TextComponent()->Value(), "العب");
    EXPECT_EQ(leading.TextComponent()->GetHorizontalAlignment(), right);
    EXPECT_EQ(centred.TextComponent()->GetHorizontalAlignment(), center);
    language.SetValue(Language::German);
    // Back in a left-to-right language the designed side returns.
    EXPECT_EQ(leading.TextComponent()->GetHorizontalAlignment(), left);
}

TEST_F(LocalizedStringTest, StaticParseUsesTheTableAlone) {
    // Parse() is handed no language; it takes the current one.
    language.SetValue(Language::German);
    EXPECT_EQ(LocalizedString::Parse(&table, "{play}!"), "Spielen!");
    LogCapture log;
    // "Count" is a variable that labels get, and the table's row is spelled "count", so the table
    // alone has no match: empty text and one warning.
    EXPECT_EQ(LocalizedString::Parse(&table, "{Count}"), "");
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(LocalizedStringTest, DropdownOffersEveryLanguageWhateverTheRowHolds) {
    // Two of the eighteen languages have an entry.
    table.AddRow(Row("names", {{Language::English, "English"}, {Language::Korean, "한국어"}}));
    engine::Object& object = harness.Scenes().CreateObject("Languages", &canvas->GetTransform());
    object.AddComponent<engine::RectTransform>();
    auto& dropdown = object.AddComponent<engine::Dropdown>();
    LogCapture log;
    object.AddComponent<LocalizedDropdown>(nullptr, &table, "names");
    ASSERT_EQ(dropdown.Options().size(), static_cast<std::size_t>(Language::End));
    // Options stand in language order, so index 1 is Korean.
    EXPECT_EQ(dropdown.Options()[1].text, "한국어");
    // Languages the row lacks still have their place, with the English entry.
    EXPECT_EQ(dropdown.Options()[17].text, "English");
    // One warning for each language filled with English: 18 - 2 = 16.
    EXPECT_EQ(log.Warnings().size(), static_cast<std::size_t>(Language::End) - 2);
}

}  // namespace
}  // namespace orchard::testing
