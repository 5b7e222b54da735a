/*
 * Lists the account record as text in a panel and lets a button delete it. The entries live in
 * `items_`, and every change to them shows the whole list again through `rows`. A delete only
 * sends the request; the list is refreshed when the answer arrives.
 */
#include "ui/debug/CloudDataScrollView.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "online/CloudData.h"
#include "ui/debug/CloudDataScrollViewItem.h"
#include "ui/debug/ScrollRows.h"

namespace orchard {

void CloudDataScrollView::OnEnable() {
    ShowRecord();
    setup_.deleteButton->OnClick().AddListener<&CloudDataScrollView::Delete>(this);
    setup_.cloudData->OnDeleted().AddListener<&CloudDataScrollView::OnDeleted>(this);
}

void CloudDataScrollView::OnDisable() {
    setup_.deleteButton->OnClick().RemoveListener<&CloudDataScrollView::Delete>(this);
    // An answer that comes while the panel is hidden is not heard; the next `OnEnable` reads the
    // record anyway.
    setup_.cloudData->OnDeleted().RemoveListener<&CloudDataScrollView::OnDeleted>(this);
}

void CloudDataScrollView::ShowRecord() {
    // Without clearing first, each refresh would add another copy of the entry.
    ClearItem();
    AddItem(kEntryName, setup_.cloudData->ToString());
}

void CloudDataScrollView::AddItem(const std::string& name, const std::string& value) {
    items_.emplace_back(name, value);
    ShowItems();
}

void CloudDataScrollView::ClearItem() {
    items_.clear();
    ShowItems();
}

void CloudDataScrollView::ShowItems() {
    // The callback looks entries up by row index, so `items_` must already be up to date.
    setup_.rows->Show(items_.size(), [this](engine::Object& row, std::size_t index) {
        if (auto* item = row.GetComponent<CloudDataScrollViewItem>()) item->SetItem(items_[index].first, items_[index].second);
    });
}

void CloudDataScrollView::Delete() { setup_.cloudData->Delete(); }

// Whatever the answer, the panel shows what the record holds now.
void CloudDataScrollView::OnDeleted(bool) { ShowRecord(); }

}  // namespace orchard
