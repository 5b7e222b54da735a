// Sheet text as translators and designers export it: any bytes. The cells it splits into are
// written back in the format (every cell quoted, its quotes doubled, its backslashes escaped)
// and read again as the same cells; the typed records name only header columns and type a cell
// as a number only when it is written as one; the text table holds exactly the language cells
// of the last line of each identifier; and each language's character listing reads back as its
// characters.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "settings/CSVReader.h"
#include "settings/GoogleSheetCollection.h"
#include "settings/SheetText.h"
#include "settings/TextTable.h"

namespace {

using orchard::SheetLine;
using orchard::testing::Require;

using TextsById = std::map<std::string, std::map<std::string, std::string>>;

// Joins lines with newlines and cells with semicolons. Since every cell is quoted, separators
// inside one stay text: the cells a and b;c give "a";"b;c". No lines give empty text.
std::string Written(const std::vector<SheetLine>& lines) {
    std::string text;
    for (const SheetLine& line : lines) {
        // Compares addresses, not contents, so a later line equal to the first still gets its
        // newline; the cell loop does the same.
        if (&line != &lines.front()) text += '\n';
        for (const std::string& cell : line) {
            if (&cell != &line.front()) text += ';';
            text += '"';
            for (const char c : cell) {
                // At most one of these two tests matches, so a quote or a backslash comes out
                // exactly twice and any other character once.
                if (c == '\\') text += '\\';
                if (c == '"') text += '"';
                text += c;
            }
            text += '"';
        }
    }
    return text;
}

// True for an empty cell as well, since it has no character outside the set.
bool OnlyOf(std::string_view cell, std::string_view characters) { return cell.find_first_not_of(characters) == std::string_view::npos; }

// Rebuilds from the split lines what each record should hold and walks the reader's records in
// step, with next pointing at the record the current line must match.
void CheckRecords(const std::vector<SheetLine>& lines, std::string_view bytes) {
    const std::vector<orchard::SheetRecord> records = orchard::CSVReader::ReadFromString(bytes);
    if (lines.size() < 2) {
        Require(records.empty(), "text of fewer than two lines gives no records");
        return;
    }
    const SheetLine& header = lines.front();
    std::size_t next = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A line with an empty first cell gives no record, so next stays put. Calling front is
        // valid because the entry point has already required a cell in every line.
        if (lines[i].front().empty()) continue;
        Require(next < records.size(), "every line with a first cell gives a record");
        std::map<std::string, std::string> cells;
        // Stops at the shorter of header and line, and the last of several equal column names
        // wins: header id;a;a with line x;1;2 expects two cells, id = x and a = 2.
        for (std::size_t c = 0; c < header.size() && c < lines[i].size(); ++c) cells[header[c]] = lines[i][c];
        const orchard::SheetRecord& record = records[next++];
        Require(record.size() == cells.size(), "a record holds the named columns its line reaches");
        for (const auto& [column, value] : record) {
            const auto cell = cells.find(column);
            Require(cell != cells.end(), "a record's keys are header names");
            if (const auto* text = std::get_if<std::string>(&value)) {
                Require(*text == cell->second, "a text value is its cell as split");
            } else if (std::holds_alternative<std::int32_t>(value)) {
                // Checks only the characters used, not the full number syntax; it catches a word
                // typed as a number.
                Require(OnlyOf(cell->second, " \t\n\v\f\r+-0123456789"), "an integer is written with digits");
            } else {
                Require(std::isfinite(std::get<float>(value)), "a float is finite");
                Require(OnlyOf(cell->second, " \t\n\v\f\r+-.,eE0123456789"), "a float is written with digits");
            }
        }
    }
    Require(next == records.size(), "no record comes from nowhere");
}

// Works out the table's contents independently of its reader. An identifier whose line has no
// language cells keeps an empty row, so it still counts as a row.
TextsById ExpectedTexts(const std::vector<SheetLine>& lines) {
    TextsById texts;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].front().empty()) continue;
        std::map<std::string, std::string>& row = texts[lines[i].front()];
        // Drops what an earlier line of the same identifier left. If A has two texts and a later A
        // line only one, the second text must be gone, not carried over.
        row.clear();
        for (std::size_t c = 1; c < lines.front().size() && c < lines[i].size(); ++c) {
            if (orchard::ParseLanguage(lines.front()[c])) row[lines.front()[c]] = lines[i][c];
        }
    }
    return texts;
}

// The code units a listing names, read back from its hexadecimal ranges.
std::set<char16_t> ListedCharacters(const orchard::CharacterRange& range) {
    // Walks the listing once, with at as the shared position that hex moves forward. For 20-7E,E9
    // it collects every unit from 0x20 to 0x7E, then 0xE9.
    const std::string listing = range.Listing();
    const std::string prefix = range.LanguageName() + ": ";
    Require(listing.starts_with(prefix), "a listing starts with its language");
    std::set<char16_t> characters;
    std::optional<unsigned> previousLast;
    std::size_t at = prefix.size();
    const auto hex = [&] {
        const std::size_t from = at;
        while (at < listing.size() && OnlyOf(listing.substr(at, 1), "0123456789ABCDEF")) ++at;
        // Has to come before stoul, which throws when there are no digits. Four digits at most
        // also keep the value within one UTF-16 code unit.
        Require(at - from >= 2 && at - from <= 4, "a code is two to four upper-case hexadecimal digits");
        // Two digits are the minimum, so 0A is accepted, while 041 must be written 41.
        Require(at - from == 2 || listing[from] != '0', "a code has no more digits than it needs");
        return static_cast<unsigned>(std::stoul(listing.substr(from, at - from), nullptr, 16));
    };
    while (at < listing.size()) {
        const unsigned first = hex();
        unsigned last = first;
        if (at < listing.size() && listing[at] == '-') {
            ++at;
            last = hex();
            // A single character is written without a dash, so 41-41 fails.
            Require(last > first, "a run goes upwards");
        }
        // Neighbouring ranges must have been joined: after 41-43, a range starting at 44 fails and
        // one starting at 45 passes.
        Require(!previousLast || first > *previousLast + 1, "ranges are ascending and never touch");
        // The counter is wider than char16_t, which would wrap to 0 after FFFF and never end the
        // loop.
        for (unsigned unit = first; unit <= last; ++unit) characters.insert(static_cast<char16_t>(unit));
        previousLast = last;
        if (at < listing.size()) {
            Require(listing[at] == ',', "ranges are joined by commas");
            ++at;
        }
    }
    return characters;
}

// Compares the table with the expected texts first and hands it to the collection afterwards,
// since the move leaves nothing here to check.
void CheckTable(const std::vector<SheetLine>& lines, std::string_view bytes) {
    auto table = orchard::ReadTextTable("fuzz", bytes);
    const TextsById expected = ExpectedTexts(lines);
    // Counted by walking: clang 14 cannot build the dictionary's key view over libstdc++ 12.
    Require(static_cast<std::size_t>(std::distance(table->Rows().begin(), table->Rows().end())) == expected.size(), "a row per identifier");
    for (const auto& [id, row] : table->Rows()) {
        Require(row.ID() == id && row.Table() == table.get(), "a row knows its identifier and table");
        const auto texts = expected.find(id);
        Require(texts != expected.end(), "a row comes from a line of its identifier");
        // Copied into an ordered map so that the comparison does not depend on the order in which
        // the row yields its texts.
        const std::map<std::string, std::string> data(row.Data().begin(), row.Data().end());
        Require(data == texts->second, "a row holds the language cells of its identifier's last line");
    }
    orchard::GoogleSheetCollection collection;
    collection.AddTable(std::move(table));
    for (const orchard::CharacterRange& range : collection.GetCharacterRange()) {
        Require(!range.Characters().empty(), "a language is listed only for the characters it uses");
        Require(ListedCharacters(range) == range.Characters(), "a listing names exactly its characters");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orchard::testing::QuietLog();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::vector<SheetLine> lines = orchard::SplitSheetText(bytes);
    // Comes first because the later checks call front on each line without testing for cells.
    for (const SheetLine& line : lines) Require(!line.empty(), "every line has a cell");
    // Compares cells, not text: the input a;b is written back with quotes and differs in bytes,
    // yet must split the same way.
    Require(orchard::SplitSheetText(Written(lines)) == lines, "cells written back in the format read as the same cells");

    CheckRecords(lines, bytes);
    CheckTable(lines, bytes);
    return 0;
}
