#include "settings/LocalizedDropdown.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Dropdown.h"
#include "settings/FontManager.h"
#include "settings/GoogleSheetTable.h"

namespace orchard {

void LocalizedDropdown::SetOptions() {
    if (dropdown_ == nullptr) return;
    // Every language gets its option whatever the row holds, so option i stays language i even
    // when a translation is missing (the row then shows its English entry there).
    std::vector<engine::DropdownOption> options;
    FontManager* fonts = FontManager::Instance();
    for (int value = 0; value < static_cast<int>(Language::End); ++value) {
        const auto language = static_cast<Language>(value);
        options.push_back({Parse(table_, language, id_), nullptr, fonts != nullptr ? fonts->FontFor(language) : nullptr});
    }
    dropdown_->SetOptions(std::move(options));
}

std::string LocalizedDropdown::Parse(const GoogleSheetTable* table, Language language, const std::string& id) {
    const GoogleSheetRow* row = table != nullptr ? table->FindRow(id) : nullptr;
    if (row == nullptr) {
        engine::Log::Warning("GoogleSheetRow[{0}] does not exist.", id);
        return {};
    }
    return row->Text(language);
}

// The options are built when the drop-down is made, so no designer step is needed.
void LocalizedDropdown::Awake() {
    if (dropdown_ == nullptr) dropdown_ = GetComponent<engine::Dropdown>();
    SetOptions();
}

}  // namespace orchard
