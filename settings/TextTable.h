#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "settings/GoogleSheetTable.h"

namespace orchard {

/// The text table of a sheet (`SplitSheetText`) whose first line names the columns: the first
/// column holds the row identifiers, and each column named after a language (`ParseLanguage`)
/// gives the row's text in that language, exactly as written. Other columns, such as notes for
/// translators, are left out, as are lines whose identifier is empty. A repeated identifier
/// gives one warning and its later line is kept; a sheet without an English column gives one
/// warning, since a text missing in a language falls back to English.
[[nodiscard]] std::unique_ptr<GoogleSheetTable> ReadTextTable(std::string name, std::string_view sheetText);

/// The text table of a sheet file, named after the file without its extension; a file that
/// cannot be read gives one error line and an empty table.
[[nodiscard]] std::unique_ptr<GoogleSheetTable> ReadTextTableFile(const std::filesystem::path& path);

}  // namespace orchard
