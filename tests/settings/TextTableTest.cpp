/*
 * Checks how a semicolon-separated sheet becomes a table of rows with a text per language, and
 * what is logged on the way. ReadTextTable gets the sheet as a string, ReadTextTableFile from a
 * file in a temporary folder; rows are then found by identifier and asked for a text, which falls
 * back to English. Where a LogCapture is created matters: before the reading it also holds what
 * reading logs, after it only what the later calls log.
 */
#include "settings/TextTable.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"

using orchard::GoogleSheetRow;
using orchard::Language;
using orchard::ReadTextTable;
using orchard::testing::LogCapture;

namespace {

// Language columns among a note and a column that names no language; a row left short, one
// whose texts look like numbers, and a line without an identifier.
constexpr const char* kSheet =
    "ID;English;Korean;Note;Klingon;Arabic\n"
    "title;Start;\xEC\x8B\x9C\xEC\x9E\x91;the start button;nuqDaq;\xD8\xA7\xD8\xA8\xD8\xAF\xD8\xA3\n"
    "score;\"Score: {0}; best {1}\"\n"
    "count; 007 ;10;;;1.5\n"
    ";orphan;orphan\n";

// Gives the names under which the row holds texts, as a set, so that a comparison does not depend
// on the order in which Data() yields them.
std::set<std::string> Keys(const GoogleSheetRow& row) {
    std::set<std::string> keys;
    for (const auto& [key, text] : row.Data()) keys.insert(key);
    return keys;
}

}  // namespace

TEST(TextTable, EachLanguageColumnIsAnEntryOfItsRowAsWritten) {
    LogCapture log;
    const auto table = ReadTextTable("game", kSheet);
    EXPECT_EQ(table->Name(), "game");
    EXPECT_EQ(table->Rows().Keys().size(), 3u) << "the line without an identifier is no row";

    const GoogleSheetRow* title = table->FindRow("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Keys(*title), (std::set<std::string>{"English", "Korean", "Arabic"})) << "notes and unknown columns are left out";
    EXPECT_EQ(title->Text(Language::Korean), "\xEC\x8B\x9C\xEC\x9E\x91");
    EXPECT_EQ(title->Text(Language::Arabic), "\xD8\xA7\xD8\xA8\xD8\xAF\xD8\xA3");
    EXPECT_EQ(title->Table(), table.get());

    const GoogleSheetRow* count = table->FindRow("count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Text(Language::English), " 007 ") << "a text that looks like a number is kept as written";
    EXPECT_EQ(count->Text(Language::Arabic), "1.5");
    // The three are English, Korean and Arabic; the Note and Klingon columns are not counted.
    EXPECT_EQ(count->Data().Count(), 3u) << "the row's stored form holds what it was read with";
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{});
}

TEST(TextTable, AMissingOrEmptyTextFallsBackToEnglishWithOneWarning) {
    const auto table = ReadTextTable("game", kSheet);
    LogCapture log;
    const GoogleSheetRow* score = table->FindRow("score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Text(Language::English), "Score: {0}; best {1}");
    EXPECT_EQ(score->Text(Language::Korean), "Score: {0}; best {1}") << "the short row has no Korean cell";
    EXPECT_EQ(score->Text(Language::Korean), "Score: {0}; best {1}");
    EXPECT_EQ(table->FindRow("count")->Text(Language::Korean), "10");
    EXPECT_EQ(table->FindRow("count")->Text(Language::Polish), " 007 ") << "no Polish column at all";
    // The two warnings are for score in Korean, asked twice but reported once, and for count in
    // Polish. The row count has a Korean text of its own and adds none.
    EXPECT_EQ(log.Warnings().size(), 2u) << "one warning per row and language";
}

TEST(TextTable, ARepeatedIdentifierKeepsTheLaterLineWithOneWarning) {
    LogCapture log;
    const auto table = ReadTextTable("game", "ID;English\nok;First\nok;Second\nother;x\n");
    EXPECT_EQ(table->FindRow("ok")->Text(Language::English), "Second");
    // The whole list is compared, so the row "other", which comes once, must add no warning.
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Text table game has the row \"ok\" twice; the later one is kept"});
}

TEST(TextTable, ASheetWithoutAnEnglishColumnIsReadWithOneWarning) {
    // A sheet exported with commas, not semicolons, has one column and no language at all.
    for (const char* sheet : {"ID,English,Korean\ntitle,Start,x\n", "ID;Korean\ntitle;x\n", ""}) {
        // A capture for each sheet, so that the one warning expected is counted for that sheet
        // alone.
        LogCapture log;
        const auto table = ReadTextTable("menu", sheet);
        EXPECT_EQ(log.Warnings(),
                  std::vector<std::string>{"Text table menu has no English column, so a text missing in a language shows nothing"})
            << sheet;
    }
}

TEST(TextTable, AFileGivesATableOfItsNameAndAnUnreadableOneAnEmptyTable) {
    const orchard::testing::TemporaryFolder folder;
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before it is read.
    std::ofstream(folder.Path() / "shop.csv") << "ID;English\r\nbuy;Buy\r\n";
    const auto shop = orchard::ReadTextTableFile(folder.Path() / "shop.csv");
    EXPECT_EQ(shop->Name(), "shop");
    ASSERT_NE(shop->FindRow("buy"), nullptr);
    EXPECT_EQ(shop->FindRow("buy")->Text(Language::English), "Buy");

    LogCapture log;
    const auto missing = orchard::ReadTextTableFile(folder.Path() / "missing.csv");
    EXPECT_EQ(missing->Name(), "missing");
    EXPECT_TRUE(missing->Rows().Keys().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
    // An empty sheet passed as a string warns that it has no English column; a file that cannot be
    // read logs its error and not that warning as well.
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{});
}
