#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace orchard {

class ScrollContents;
class Tab;
class TabPage;

/// A row of tabs, each with a page: selecting a tab colours it active and the others inactive,
/// and shows its page alone. Whenever the control is enabled it selects its initial tab; it does
/// not remember a selection otherwise.
class TabControl : public engine::Component {
public:
    struct Setup {
        engine::Transform* tabTarget = nullptr;
        engine::Transform* tabPageTarget = nullptr;
        /// Objects carrying a Tab and a TabPage.
        engine::Prefab tabPrefab;
        engine::Prefab tabPagePrefab;
        engine::Image* tabLine = nullptr;
        engine::Color activeTabColor = engine::Color::White();
        engine::Color inactiveTabColor{0.7f, 0.7f, 0.7f, 1.0f};
        engine::Color activeTextColor = engine::Color::Black();
        engine::Color inactiveTextColor{0.4f, 0.4f, 0.4f, 1.0f};
        int initialTabIndex = 0;
        /// The scrolling list of each page, by tab index.
        std::vector<ScrollContents*> contents;
    };

    explicit TabControl(Setup setup);

    [[nodiscard]] const std::vector<Tab*>& Tabs() const { return tabs_; }
    [[nodiscard]] const std::vector<TabPage*>& TabPages() const { return tabPages_; }
    /// Selects tab `index`; an index outside the tabs leaves all inactive and every page hidden.
    void Navigate(int index);
    /// Selects tab `tabIndex` and scrolls its page's list to item `contentIndex`.
    void Navigate(int tabIndex, int contentIndex);

    /// Scene building: a new tab and page from the templates, inactive unless it is the first.
    void AddTab();
    /// Scene building: destroys every tab and page.
    void Clear();
    /// Scene building: the scrolling list of each page, by tab index, for lists made on the pages
    /// once they exist.
    void SetContents(std::vector<ScrollContents*> contents) { setup_.contents = std::move(contents); }

protected:
    void OnEnable() override;

private:
    void Colour(Tab& tab, bool active) const;

    Setup setup_;
    std::vector<Tab*> tabs_;
    std::vector<TabPage*> tabPages_;
};

}  // namespace orchard
