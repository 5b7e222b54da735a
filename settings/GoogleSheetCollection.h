#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "settings/CharacterRange.h"
#include "settings/GoogleSheetTable.h"

namespace orchard {

/// Every text table of the game, read from data at start and never changed while it runs.
class GoogleSheetCollection {
public:
    [[nodiscard]] const std::vector<std::unique_ptr<GoogleSheetTable>>& Tables() const { return tables_; }
    /// The table of that name, or nullptr.
    [[nodiscard]] const GoogleSheetTable* Table(std::string_view name) const;
    /// Adds a table. Names are unique: a second table of a name is refused with one error line,
    /// as rows handed out from the first must stay valid.
    void AddTable(std::unique_ptr<GoogleSheetTable> table);

    /// The designer's import of the tables from their spreadsheets. The game reads the exported
    /// sheets from its data at start, so this only says so in the log.
    void Pull() const;
    /// The characters each language's texts use, in the order of the languages, for choosing the
    /// glyphs of the fonts; logs their listings (`CharacterRange::Listing`) as one message, a line
    /// per language. Entries of no language are left out, as are empty texts.
    std::vector<CharacterRange> GetCharacterRange() const;

private:
    std::vector<std::unique_ptr<GoogleSheetTable>> tables_;
};

}  // namespace orchard
