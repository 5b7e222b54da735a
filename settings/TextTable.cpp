/*
 * Turns sheet text into a table of rows looked up by identifier. The first line is matched to
 * languages once, and each later line is read against that list, so a cell's position alone
 * decides its language. Reading from a file only adds the name and the case of an unreadable file,
 * so a caller gets a table either way.
 */
#include "settings/TextTable.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/log/Log.h"
#include "framework/TextFile.h"
#include "settings/SheetText.h"

namespace orchard {

namespace {

using TextPair = SerializalePair<std::string, std::string>;

// The language of each column after the identifiers, as the first line names them; nothing for a
// column the game does not read.
std::vector<std::optional<Language>> ColumnLanguages(const std::vector<SheetLine>& lines) {
    std::vector<std::optional<Language>> languages;
    if (lines.empty()) return languages;
    // A column that is not read still takes a place, so element i stands for column i + 1. With
    // the header "id;notes;English" the list is nothing, English; leaving out the first would give
    // the notes as the English text.
    for (std::size_t column = 1; column < lines.front().size(); ++column) languages.push_back(ParseLanguage(lines.front()[column]));
    return languages;
}

GoogleSheetRow ReadRow(const SheetLine& line, const std::vector<std::optional<Language>>& languages) {
    GoogleSheetRow row;
    row.SetID(line.front());
    std::vector<TextPair> texts;
    // Lines may be shorter or longer than the header: 3 cells against 4 languages give 2 texts,
    // and cells past the last named column are dropped. The subtraction cannot wrap, since the
    // splitter puts at least one cell in each line.
    const std::size_t cells = std::min(line.size() - 1, languages.size());
    for (std::size_t i = 0; i < cells; ++i) {
        if (languages[i]) texts.push_back({std::string(NameOf(*languages[i])), line[i + 1]});
    }
    // Taken in as a stored row is, so the row's stored form and its count match what it holds.
    row.Data().SetPairs(std::move(texts));
    row.Data().OnAfterDeserialize();
    return row;
}

}  // namespace

std::unique_ptr<GoogleSheetTable> ReadTextTable(std::string name, std::string_view sheetText) {
    auto table = std::make_unique<GoogleSheetTable>(std::move(name));
    const std::vector<SheetLine> lines = SplitSheetText(sheetText);
    const std::vector<std::optional<Language>> languages = ColumnLanguages(lines);
    if (std::find(languages.begin(), languages.end(), Language::English) == languages.end()) {
        engine::Log::Warning("Text table {0} has no English column, so a text missing in a language shows nothing", table->Name());
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& id = lines[i].front();
        // Blank lines end here too, as they arrive as one empty cell.
        if (id.empty()) continue;
        // Looked up before the row is added, or a row would be taken for its own duplicate.
        if (table->FindRow(id) != nullptr) {
            engine::Log::Warning("Text table {0} has the row \"{1}\" twice; the later one is kept", table->Name(), id);
        }
        table->AddRow(ReadRow(lines[i], languages));
    }
    return table;
}

std::unique_ptr<GoogleSheetTable> ReadTextTableFile(const std::filesystem::path& path) {
    // Only the last extension goes: "menu.v2.csv" names the table "menu.v2".
    std::string name = path.stem().string();
    const std::optional<std::string> text = ReadTextFile(path);
    return text ? ReadTextTable(std::move(name), *text) : std::make_unique<GoogleSheetTable>(std::move(name));
}

}  // namespace orchard
