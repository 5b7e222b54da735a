/*
 * Checks how sheet text becomes typed records: cells are split at semicolons, named by the header
 * line and read as integer, float or text. The typing table is run on its own and again under a
 * locale with a decimal comma, since the result must not depend on it. The remaining tests cover
 * line and quote handling, and files that cannot be read.
 */
#include "settings/CSVReader.h"

#include <clocale>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"

using orchard::CSVReader;
using orchard::ParseSheetValue;
using orchard::SheetRecord;
using orchard::SheetValue;

namespace {

using Text = std::string;

struct TypingCase {
    const char* cell;
    SheetValue value;
};

// Every typing case at once: run in each locale the reader must not depend on.
void ExpectTyping() {
    // A cell is an integer only if it fits 32 bits: 2147483648 is one too many and becomes a
    // float. Commas count as group marks only before exactly three digits, after a first group of
    // one to three, and always give a float: \"1,234\" is 1234.0f, \"1234,567\" stays text.
    // Numbers beyond a float's range, such as 1e39 and 1e-50, stay text too.
    const TypingCase cases[] = {
        {"42", 42},
        {" -7\t", -7},
        {"+5", 5},
        {"+-5", Text("+-5")},
        {"-", Text("-")},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", 2147483648.0f},
        {"1.5", 1.5f},
        {" -0.25 ", -0.25f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"2.5E-2", 0.025f},
        {"+1e+2", 100.0f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"12,345.5", 12345.5f},
        {"1,234", 1234.0f},
        {"-1,234,567", -1234567.0f},
        {"1,2", Text("1,2")},
        {"1,2345", Text("1,2345")},
        {"1234,567", Text("1234,567")},
        {",123", Text(",123")},
        {"1.234,5", Text("1.234,5")},
        {"1e39", Text("1e39")},
        {"1e-50", Text("1e-50")},
        {"NaN", Text("NaN")},
        {"Infinity", Text("Infinity")},
        {"inf", Text("inf")},
        {".", Text(".")},
        {"1e", Text("1e")},
        {"0x10", Text("0x10")},
        {"1 000", Text("1 000")},
        {"\xD9\xA3", Text("\xD9\xA3")},
        {"", Text("")},
        {"Start", Text("Start")},
    };
    for (const TypingCase& c : cases) EXPECT_EQ(ParseSheetValue(c.cell), c.value) << '"' << c.cell << '"';
}

}  // namespace

TEST(CSVReader, TypesCellsAsIntegersFloatsWithGroupsOrText) { ExpectTyping(); }

TEST(CSVReader, ReadsNumbersTheSameWhateverTheLocaleSeparatesDecimalsWith) {
    // Copied into a string, because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* found = nullptr;
    // Locale names differ between systems. A failed setlocale returns null and changes nothing, so
    // the loop stops at the first one installed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if ((found = std::setlocale(LC_NUMERIC, name)) != nullptr) break;
    }
    if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    ExpectTyping();
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    // ExpectTyping only uses EXPECT, so a mismatch does not skip this line.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(CSVReader, ReadsARecordPerLineUnderTheNamedColumns) {
    // Quotes protect the semicolon in \"a;b\" but do not make \"4\" text. The blank line and the
    // line with an empty first cell give no record, \"short\" lacks the other columns, and the
    // fourth cell of \"long\" has no column and is dropped.
    const auto records = CSVReader::ReadFromString("Name;Count;Scale\n\"a;b\";\"4\";1.5\n\n;skipped\nshort\nlong;1;2;3\n");
    const std::vector<SheetRecord> expected = {
        {{"Name", Text("a;b")}, {"Count", 4}, {"Scale", 1.5f}},
        {{"Name", Text("short")}},
        {{"Name", Text("long")}, {"Count", 1}, {"Scale", 2}},
    };
    EXPECT_EQ(records, expected);
    EXPECT_EQ(CSVReader::ReadFromString("Name;Count\r\nx;1\r\n"), CSVReader::ReadFromString("Name;Count\nx;1\n"));
}

TEST(CSVReader, TextOfFewerThanTwoLinesGivesNoRecords) {
    for (const char* text : {"", "ID;English", "ID;English\n", "\n"}) EXPECT_TRUE(CSVReader::ReadFromString(text).empty()) << text;
}

TEST(CSVReader, ReadsAWholeFileAndReportsOneItCannotRead) {
    const orchard::testing::TemporaryFolder folder;
    // The quoted cell runs over a line break, and the last line has no newline of its own.
    std::ofstream(folder.Path() / "numbers.csv") << "Value\n7\n\"line\none\"";
    const std::vector<SheetRecord> expected = {{{"Value", 7}}, {{"Value", Text("line\none")}}};
    EXPECT_EQ(CSVReader::ReadFromFile(folder.Path() / "numbers.csv"), expected);

    for (const auto& unreadable : {folder.Path() / "missing.csv", folder.Path()}) {
        orchard::testing::LogCapture log;
        EXPECT_TRUE(CSVReader::ReadFromFile(unreadable).empty());
        ASSERT_EQ(log.Errors().size(), 1u) << unreadable;
        // rfind from position 0 tests for a prefix; the reason that follows it is left open.
        EXPECT_EQ(log.Errors()[0].rfind(unreadable.string() + ": cannot read the file: ", 0), 0u) << log.Errors()[0];
    }
}
