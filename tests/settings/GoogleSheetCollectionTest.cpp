/*
 * Checks that a collection of text tables keeps one table per name and lists the characters each
 * language uses. Tables are parsed from small semicolon-separated sheets and added one by one; the
 * listing is then compared both as returned ranges and as the one information line it logs.
 */
#include "settings/GoogleSheetCollection.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "settings/TextTable.h"
#include "tests/common/LogCapture.h"

using orchard::GoogleSheetCollection;
using orchard::ReadTextTable;

namespace {

// The information lines logged while it lives.
class InfoLines {
public:
    // The log is given this object's address, which is why copying is deleted and the destructor
    // must take the listener away again.
    InfoLines() { engine::Log::OnLine().AddListener<&InfoLines::Hear>(this); }
    InfoLines(const InfoLines&) = delete;
    InfoLines& operator=(const InfoLines&) = delete;
    ~InfoLines() { engine::Log::OnLine().RemoveListener<&InfoLines::Hear>(this); }
    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines_; }

private:
    // The line is copied into a string because a view need not stay valid after the call.
    void Hear(engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Information) lines_.emplace_back(line);
    }
    std::vector<std::string> lines_;
};

}  // namespace

TEST(GoogleSheetCollection, FindsTablesByNameAndRefusesASecondOfOneName) {
    GoogleSheetCollection texts;
    texts.AddTable(ReadTextTable("game", "ID;English\ntitle;Start\n"));
    texts.AddTable(ReadTextTable("shop", "ID;English\nbuy;Buy\n"));
    ASSERT_NE(texts.Table("shop"), nullptr);
    EXPECT_NE(texts.Table("shop")->FindRow("buy"), nullptr);
    EXPECT_EQ(texts.Table("menu"), nullptr);

    // Starts after the first two tables, so the one error counted belongs to the duplicate.
    orchard::testing::LogCapture log;
    texts.AddTable(ReadTextTable("game", "ID;English\ntitle;Other\n"));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(texts.Tables().size(), 2u);
    // The earlier table stays whole; the later one's "Other" is not merged in.
    EXPECT_EQ(texts.Table("game")->FindRow("title")->Text(orchard::Language::English), "Start");
}

TEST(GoogleSheetCollection, ListsEachLanguagesCodeUnitsAsHexRangesInOneMessage) {
    GoogleSheetCollection texts;
    // Korean comes before English in the sheet and Japanese is spread over two tables; the
    // listing still goes by the languages' order and gathers every table.
    texts.AddTable(ReadTextTable("game", "ID;Korean;English;Japanese;Note\n"
                                         "title;\xF0\x9F\x8D\x8E;\"THE QUICK BROWN FOX,\nJUMPS OVER THE LAZY DOG!\";\xE3\x81\x82;ABC\n"
                                         "empty;;x;;\n"));
    texts.AddTable(ReadTextTable("shop", "ID;Japanese\nbuy;\xE3\x81\x83\xE3\x81\x84\n"));
    orchard::testing::LogCapture quiet;
    const InfoLines log;
    const std::vector<orchard::CharacterRange> ranges = texts.GetCharacterRange();
    // The line break inside the quoted cell gives 0A, space and exclamation mark give 20-21, and
    // the x of the second row gives 78. U+1F34E splits into D83C and DF4E. Japanese has 3042 from
    // one table and 3043 and 3044 from the other, which join into one range.
    const std::string expected =
        "English: 0A,20-21,2C,41-5A,78\n"
        "Korean: D83C,DF4E\n"
        "Japanese: 3042-3044";
    EXPECT_EQ(log.Lines(), std::vector<std::string>{expected});
    // Languages without any text get no entry.
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[1].LanguageName(), "Korean");
    EXPECT_EQ(ranges[1].Characters().size(), 2u) << "a character past the basic plane is its two surrogates";
}
