/*
 * Turns sheet text into typed records by pairing each cell with the column name at the same
 * position in the first line.
 */
#include "settings/CSVReader.h"

#include <algorithm>
#include <optional>

#include "framework/TextFile.h"
#include "settings/SheetText.h"

namespace orchard {

std::vector<SheetRecord> CSVReader::ReadFromString(std::string_view text) {
    const std::vector<SheetLine> lines = SplitSheetText(text);
    if (lines.size() < 2) return {};
    const SheetLine& columns = lines.front();
    std::vector<SheetRecord> records;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (line->front().empty()) continue;
        SheetRecord& record = records.emplace_back();
        // With four columns and a line of three cells this is 3, so the fourth column gets no
        // value from that line.
        const std::size_t cells = std::min(columns.size(), line->size());
        for (std::size_t i = 0; i < cells; ++i) record.insert_or_assign(columns[i], ParseSheetValue((*line)[i]));
    }
    return records;
}

std::vector<SheetRecord> CSVReader::ReadFromFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadTextFile(path);
    return text ? ReadFromString(*text) : std::vector<SheetRecord>{};
}

}  // namespace orchard
