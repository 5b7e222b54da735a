/*
 * Finds a text by row and language, falling back to English, and ties each added row to its table
 * so that a warning can name both.
 */
#include "settings/GoogleSheetTable.h"

#include "engine/log/Log.h"

namespace orchard {

namespace {

// Text returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNoText;

}  // namespace

const std::string& GoogleSheetRow::Text(Language language) const {
    const std::string* text = data_.TryGetValue(std::string(NameOf(language)));
    if (text != nullptr && !text->empty()) return *text;
    const std::string* english = data_.TryGetValue(std::string(NameOf(Language::English)));
    // The insertion succeeds only the first time for a language, which limits the warning to one.
    if (warned_.insert(language).second) {
        const std::string_view table = table_ != nullptr ? std::string_view(table_->Name()) : std::string_view("?");
        engine::Log::Warning("Text \"{0}\" of table {1} has no {2} entry; it shows the English one", id_, table, NameOf(language));
    }
    return english != nullptr ? *english : kNoText;
}

const GoogleSheetRow* GoogleSheetTable::FindRow(std::string_view id) const { return rows_.TryGetValue(std::string(id)); }

void GoogleSheetTable::AddRow(GoogleSheetRow row) {
    row.SetTable(this);
    // The identifier is copied out first because the next call moves away the row that holds it.
    std::string id = row.ID();
    rows_.Add(id, std::move(row));
}

}  // namespace orchard
