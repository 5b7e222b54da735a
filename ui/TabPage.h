/*
 * Links a page to its tab, its control and its index without acting on them; `TabControl::AddTab`
 * fills in all three and the control switches the page's object on and off.
 */
#pragma once

#include "engine/core/Component.h"

namespace orchard {

class Tab;
class TabControl;

/// The page shown while its tab is selected.
class TabPage : public engine::Component {
public:
    [[nodiscard]] TabControl* GetTabControl() const { return tabControl_; }
    void SetTabControl(TabControl* control) { tabControl_ = control; }
    [[nodiscard]] Tab* GetTab() const { return tab_; }
    void SetTab(Tab* tab) { tab_ = tab; }
    [[nodiscard]] int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

private:
    // Null until `AddTab` sets it; the page does not own it.
    TabControl* tabControl_ = nullptr;
    Tab* tab_ = nullptr;
    int index_ = 0;
};

}  // namespace orchard
