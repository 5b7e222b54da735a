#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/Language.h"

namespace engine {
class Dropdown;
}

namespace orchard {

class GoogleSheetTable;

/// Fills a drop-down with one option per language, option i being language i: the entries of one
/// table row, each in its own language's face (a row of the languages' own names makes a list
/// every player can read).
class LocalizedDropdown : public engine::Component {
public:
    /// Options of `dropdown`, or of its own object's drop-down when that is nullptr, from row `id`.
    LocalizedDropdown(engine::Dropdown* dropdown, const GoogleSheetTable* table, std::string id)
        : dropdown_(dropdown), table_(table), id_(std::move(id)) {}

    /// Rebuilds the options from the row and shows the chosen one again.
    void SetOptions();
    /// The text of row `id` of `table` in `language`; empty when the table has no such row.
    [[nodiscard]] static std::string Parse(const GoogleSheetTable* table, Language language, const std::string& id);

    [[nodiscard]] engine::Dropdown* Dropdown() const { return dropdown_; }

protected:
    void Awake() override;

private:
    engine::Dropdown* dropdown_;
    const GoogleSheetTable* table_;
    std::string id_;
};

}  // namespace orchard
