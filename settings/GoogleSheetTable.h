#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "framework/Language.h"
#include "framework/SerializableDictionary.h"

namespace orchard {

class GoogleSheetTable;

/// One text of the game in every language: the entries are keyed by the language's name.
class GoogleSheetRow {
public:
    [[nodiscard]] GoogleSheetTable* Table() const { return table_; }
    void SetTable(GoogleSheetTable* table) { table_ = table; }
    [[nodiscard]] const std::string& ID() const { return id_; }
    void SetID(std::string id) { id_ = std::move(id); }
    [[nodiscard]] const SerializableDictionary<std::string, std::string>& Data() const { return data_; }
    [[nodiscard]] SerializableDictionary<std::string, std::string>& Data() { return data_; }

    /// The entry of `language`. A row without one (or with an empty one) gives the English entry
    /// instead, and says so with one warning per row and language; a row without either gives
    /// the empty text.
    [[nodiscard]] const std::string& Text(Language language) const;

private:
    GoogleSheetTable* table_ = nullptr;
    std::string id_;
    SerializableDictionary<std::string, std::string> data_;
    // The languages this row has already warned about, so a label redrawn every change warns once.
    mutable std::set<Language> warned_;
};

/// A table of texts by row identifier, read once at start and never changed while the game runs.
class GoogleSheetTable {
public:
    explicit GoogleSheetTable(std::string name = {}) : name_(std::move(name)) {}
    GoogleSheetTable(const GoogleSheetTable&) = delete;
    GoogleSheetTable& operator=(const GoogleSheetTable&) = delete;

    /// The table's name, which log lines use (the sheet file's name without its extension).
    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const SerializableDictionary<std::string, GoogleSheetRow>& Rows() const { return rows_; }
    /// The row of that identifier, or nullptr.
    [[nodiscard]] const GoogleSheetRow* FindRow(std::string_view id) const;
    /// Adds a row, or replaces the row of the same identifier; the row learns its table.
    void AddRow(GoogleSheetRow row);

private:
    std::string name_;
    SerializableDictionary<std::string, GoogleSheetRow> rows_;
};

}  // namespace orchard
