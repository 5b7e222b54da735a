#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SheetValue.h"

namespace orchard {

/// One line of a sheet: the value of each of its columns, by column name.
using SheetRecord = std::map<std::string, SheetValue, std::less<>>;

/// Reads sheets exported as sheet text (`SplitSheetText`) into records with typed values
/// (`ParseSheetValue`). A designer tool: the game reads its text tables as text
/// (`ReadTextTable`), since a translation that happens to be a number is still a text.
class CSVReader {
public:
    /// One record per line after the first, whose cells name the columns. Lines whose first
    /// cell is empty (blank lines among them) give no record; a cell past the last named column,
    /// and a column past a line's last cell, are left out. When two columns have one name, the
    /// later one's value is kept. Text of fewer than two lines gives no records.
    [[nodiscard]] static std::vector<SheetRecord> ReadFromString(std::string_view text);
    /// The records of the whole file; a file that cannot be read gives one error line and none.
    [[nodiscard]] static std::vector<SheetRecord> ReadFromFile(const std::filesystem::path& path);
};

}  // namespace orchard
