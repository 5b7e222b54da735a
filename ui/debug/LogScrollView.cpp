#include "ui/debug/LogScrollView.h"

#include "engine/core/Object.h"
#include "ui/debug/LogScrollViewItem.h"
#include "ui/debug/ScrollRows.h"

namespace orchard {

void LogScrollView::OnEnable() {
    ClearItem();
    const LogManager* logs = LogManager::Instance();
    if (logs == nullptr) return;
    // A copy of the moment: showing the rows may write lines (the first text shown loads the
    // fonts), which wait for the next showing.
    const std::vector<LogElement> elements(logs->LogElements().begin(), logs->LogElements().end());
    for (const LogElement& element : elements) AddItem(element.Type, element.Text);
    rows_->ScrollToEnd();
}

void LogScrollView::AddItem(engine::LogLevel type, const std::string& text) {
    items_.push_back({type, text});
    ShowItems();
}

void LogScrollView::ClearItem() {
    items_.clear();
    ShowItems();
}

void LogScrollView::ShowItems() {
    rows_->Show(items_.size(), [this](engine::Object& row, std::size_t index) {
        if (auto* item = row.GetComponent<LogScrollViewItem>()) item->SetItem(items_[index].Type, items_[index].Text);
    });
}

}  // namespace orchard
