/*
 * Drives two parallel lists, in which the tab and the page at the same position belong together. A
 * pressed `Tab` calls `Navigate` with its index, which goes over both lists and sets every entry
 * on or off, so no current selection is stored. `AddTab` appends to both lists and `Clear` empties
 * both, which keeps them the same length.
 */
#include "ui/TabControl.h"

#include "engine/Services.h"
#include "engine/core/Format.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layout/ScrollContents.h"
#include "ui/Tab.h"
#include "ui/TabPage.h"

namespace orchard {

TabControl::TabControl(Setup setup) : setup_(std::move(setup)) {
    if (setup_.tabLine) setup_.tabLine->SetColor(setup_.activeTabColor);
}

// Enabling the control again drops whatever tab was selected before and returns to the initial
// one.
void TabControl::OnEnable() { Navigate(setup_.initialTabIndex); }

void TabControl::Colour(Tab& tab, bool active) const {
    if (tab.TabImage()) tab.TabImage()->SetColor(active ? setup_.activeTabColor : setup_.inactiveTabColor);
    if (tab.Text()) tab.Text()->SetColor(active ? setup_.activeTextColor : setup_.inactiveTextColor);
}

void TabControl::Navigate(int index) {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const bool active = static_cast<int>(i) == index;
        Colour(*tabs_[i], active);
        if (i < tabPages_.size()) tabPages_[i]->GetObject().SetActive(active);
    }
}

void TabControl::Navigate(int tabIndex, int contentIndex) {
    Navigate(tabIndex);
    // The tab is switched even when there is no list to scroll: with 3 tabs and 2 lists,
    // `tabIndex` 2 shows its page and stops here.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(setup_.contents.size())) return;
    if (ScrollContents* list = setup_.contents[static_cast<std::size_t>(tabIndex)]) list->Navigate(contentIndex);
}

void TabControl::AddTab() {
    // The count before the append is the new tab's index: 0 for the first, 2 when two exist.
    const int index = static_cast<int>(tabs_.size());
    engine::Object* tabObject = engine::Instantiate(setup_.tabPrefab, setup_.tabTarget);
    engine::Object* pageObject = engine::Instantiate(setup_.tabPagePrefab, setup_.tabPageTarget);
    Tab* tab = tabObject ? tabObject->GetComponent<Tab>() : nullptr;
    TabPage* page = pageObject ? pageObject->GetComponent<TabPage>() : nullptr;
    // Both halves are required. If one is missing the other is destroyed and neither list grows,
    // so positions still match.
    if (tab == nullptr || page == nullptr) {
        engine::Log::Error("A tab needs a template with a Tab and one with a TabPage");
        if (tabObject) engine::GetScenes().Destroy(*tabObject);
        if (pageObject) engine::GetScenes().Destroy(*pageObject);
        return;
    }
    // Must come before `Colour`, which skips a picture that is still null.
    tab->TakeOwnParts();
    page->SetTab(tab);
    tabObject->SetActive(true);
    Colour(*tab, index == 0);
    // Only the page depends on the index; the tab's own object is active in either case, so it can
    // be pressed.
    pageObject->SetActive(index == 0);
    tab->SetIndex(index);
    page->SetIndex(index);
    tabObject->SetName(engine::Format("Tab{0}", index));
    pageObject->SetName(engine::Format("TabPage{0}", index));
    tab->SetTabControl(this);
    page->SetTabControl(this);
    tabs_.push_back(tab);
    tabPages_.push_back(page);
}

void TabControl::Clear() {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        engine::GetScenes().Destroy(tabs_[i]->GetObject());
        if (i < tabPages_.size()) engine::GetScenes().Destroy(tabPages_[i]->GetObject());
    }
    // Drops the pointers to the destroyed objects, so a later `Navigate` cannot reach them and the
    // next `AddTab` starts again at index 0.
    tabs_.clear();
    tabPages_.clear();
}

}  // namespace orchard
