/*
 * Holds the text tables by name and gathers the characters each language's texts use. Tables enter
 * through AddTable, which asks Table whether the name is taken. GetCharacterRange walks the rows
 * of the tables held at that moment, so it belongs after the last AddTable.
 */
#include "settings/GoogleSheetCollection.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/log/Log.h"
#include "framework/Language.h"

namespace orchard {

const GoogleSheetTable* GoogleSheetCollection::Table(std::string_view name) const {
    const auto found = std::find_if(tables_.begin(), tables_.end(), [name](const auto& table) { return table->Name() == name; });
    return found != tables_.end() ? found->get() : nullptr;
}

// `table` must not be null, as its name is read at once. A refused table is destroyed on return;
// an accepted one keeps its address while the vector grows, since the vector holds only pointers.
void GoogleSheetCollection::AddTable(std::unique_ptr<GoogleSheetTable> table) {
    if (Table(table->Name()) != nullptr) {
        engine::Log::Error("A second text table is called {0}; only the first is read. Give each sheet a name of its own.", table->Name());
        return;
    }
    tables_.push_back(std::move(table));
}

void GoogleSheetCollection::Pull() const {
    engine::Log::Info("Text tables are read from the sheets in data/localization at start; there is nothing to pull.");
}

std::vector<CharacterRange> GoogleSheetCollection::GetCharacterRange() const {
    // One slot per language, indexed by its value, so the result follows the order of the
    // languages whatever order tables and entries come in. A slot without text stays empty and is
    // skipped below, so a position in the result is not a language's number.
    std::array<std::optional<CharacterRange>, static_cast<std::size_t>(Language::End)> byLanguage;
    for (const auto& table : tables_) {
        for (const auto& [id, row] : table->Rows()) {
            for (const auto& [name, text] : row.Data()) {
                const std::optional<Language> language = ParseLanguage(name);
                if (!language || text.empty()) continue;
                std::optional<CharacterRange>& range = byLanguage[static_cast<std::size_t>(*language)];
                if (!range) range.emplace(name);
                range->AddRange(text);
            }
        }
    }
    std::vector<CharacterRange> ranges;
    std::string listing;
    for (std::optional<CharacterRange>& range : byLanguage) {
        if (!range) continue;
        if (!listing.empty()) listing += '\n';
        // The listing has to be taken before the range is moved into the result.
        listing += range->Listing();
        ranges.push_back(std::move(*range));
    }
    // The listing is passed as an argument, not as the format, so a brace among the characters is
    // not read as a placeholder.
    engine::Log::Info("{0}", listing.empty() ? "No text table holds a text." : listing);
    return ranges;
}

}  // namespace orchard
