/*
 * Checks how the text of a semicolon-separated sheet is cut into lines and cells. Each case passes
 * its text to SplitSheetText and compares the whole result with the expected lines, so a line or
 * cell too many fails as surely as a wrong character. The cases share no state, so their order
 * does not matter.
 */
#include "settings/SheetText.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using orchard::SheetLine;
using orchard::SplitSheetText;

namespace {

// `lines` is empty for a text that gives no line at all, which differs from one line holding one
// empty cell; `why` is printed when the case fails.
struct SplitCase {
    std::string text;
    std::vector<SheetLine> lines;
    const char* why;
};

}  // namespace

TEST(SheetText, SplitsCellsAndLinesByQuotesEscapesAndEveryLineEnding) {
    // Two different line-end characters side by side count as one ending, two equal ones as two:
    // LF CR between b and c gives two lines, CR CR gives three with a blank one between.
    const SplitCase cases[] = {
        {"a;b\nc", {{"a", "b"}, {"c"}}, "semicolons part cells, a line feed lines"},
        {"\"a;b\";c", {{"a;b", "c"}}, "a quoted cell keeps its semicolon"},
        {"\"two\nlines\";x\ny", {{"two\nlines", "x"}, {"y"}}, "a quoted cell keeps its line break and spans two lines"},
        {"\"x\r\ny\"", {{"x\r\ny"}}, "a quoted line break stays as written"},
        {R"("say ""hi""";x)", {{"say \"hi\"", "x"}}, "a doubled quote inside quotes is one quote"},
        {R"(a\nb;\t;\\;\";x\;y;\q)", {{"a\nb", "\t", "\\", "\"", "x;y", "q"}}, "escapes in unquoted cells"},
        {R"("\"";"a\\";"\n")", {{"\"", "a\\", "\n"}}, "escapes inside quotes, an escaped quote not closing"},
        {"\\\xC3\xA9", {{"\xC3\xA9"}}, "a backslash before a character of several bytes gives that character"},
        {"a\\", {{"a\\"}}, "a backslash that ends the text stays"},
        {"a\r\nb\n\rc\rd\ne", {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}, "CR LF, LF CR, CR and LF each end one line"},
        {"a\n\nb\r\rc", {{"a"}, {""}, {"b"}, {""}, {"c"}}, "a doubled line feed or return leaves a blank line"},
        {"a\n", {{"a"}}, "a final line break starts no line"},
        {"", {}, "no text, no lines"},
        {"a;", {{"a", ""}}, "a final semicolon leaves an empty cell"},
        {"\xEF\xBB\xBFID;English", {{"ID", "English"}}, "a byte order mark is not part of the first name"},
        {"\"ab\"cd;e", {{"abcd", "e"}}, "what follows a closing quote belongs to the cell"},
        {R"(a"b;c)", {{"a\"b", "c"}}, "a quote inside a cell is a character"},
        {"x;\"open;b\nc;d", {{"x", "\"open", "b"}, {"c", "d"}}, "a quote never closed is a character and spoils no other line"},
        {"\"", {{"\""}}, "a lone quote is a character"},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(SplitSheetText(c.text), c.lines) << c.why;
}
