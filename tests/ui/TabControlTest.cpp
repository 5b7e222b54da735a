/*
 * Checks tab selection, colouring, page visibility and scrolling to an item, both on a hand-built
 * canvas and inside a registered scene. `SetupUnder` supplies factories that build minimal tabs
 * and pages, and the control calls on them as tabs are added. The fixture adds three tabs and ties
 * one scrollable list to the control; its tests then navigate by index or by tap and read back
 * image colours and active flags.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "layout/ScrollContents.h"
#include "tests/common/EngineHarness.h"
#include "ui/Tab.h"
#include "ui/TabControl.h"
#include "ui/TabPage.h"

namespace {

using orchard::TabControl;

constexpr engine::Color kActive{1.0f, 0.8f, 0.2f, 1.0f};
constexpr engine::Color kInactive{0.5f, 0.5f, 0.5f, 1.0f};

/// Tabs (a picture and a button each, laid out by `place`) and empty pages under `target`,
/// coloured `kActive` and `kInactive`, starting on `initial`.
TabControl::Setup SetupUnder(orchard::testing::EngineHarness& harness, engine::Transform& target, int initial,
                             std::function<void(engine::RectTransform&)> place = {}) {
    TabControl::Setup setup;
    setup.tabTarget = &target;
    setup.tabPageTarget = &target;
    // The factory runs after this function has returned, so it keeps its own copy of `place`.
    // `harness` is captured by reference and has to outlive the setup and any control holding it.
    setup.tabPrefab = {"Tab", [&harness, place](engine::Transform* parent) {
                           engine::Object& tab = harness.Scenes().CreateObject("Tab", parent);
                           auto& layout = tab.AddComponent<engine::RectTransform>();
                           // `place` is empty by default, and calling an empty std::function
                           // throws.
                           if (place) place(layout);
                           tab.AddComponent<engine::Image>();
                           tab.AddComponent<engine::Button>();
                           tab.AddComponent<orchard::Tab>();
                           return &tab;
                       }};
    setup.tabPagePrefab = {"TabPage", [&harness](engine::Transform* parent) {
                               engine::Object& page = harness.Scenes().CreateObject("TabPage", parent);
                               page.AddComponent<orchard::TabPage>();
                               return &page;
                           }};
    setup.activeTabColor = kActive;
    setup.inactiveTabColor = kInactive;
    setup.initialTabIndex = initial;
    return setup;
}

/// Three tabs side by side over their pages; the first page holds a list of five items.
class TabFixture : public ::testing::Test {
protected:
    TabFixture() {
        engine::Canvas& canvas = harness.Spawn<engine::Canvas>("canvas");
        engine::Transform& root = canvas.GetTransform();
        engine::Object& control = harness.Scenes().CreateObject("Tabs", &root);
        control.AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
        engine::Object& list = harness.Scenes().CreateObject("List", &root);
        list.AddComponent<engine::RectTransform>();
        // The height of 80 is what the scrolling test relies on: item 3 has three items above it,
        // so it starts 3 * 80 = 240 down the list.
        for (int i = 0; i < 5; ++i) harness.Scenes().CreateObject("Item", &list.GetTransform()).AddComponent<engine::RectTransform>().SetSizeDelta({100, 80});
        contents = &list.AddComponent<orchard::ScrollContents>(orchard::ScrollContentsKind::Vertical, *list.GetComponent<engine::RectTransform>());

        // Starting on tab 2 rather than 0 lets the tests tell the tab chosen by adding from the
        // tab chosen by enabling.
        TabControl::Setup setup = SetupUnder(harness, control.GetTransform(), 2, [this](engine::RectTransform& layout) {
            layout.SetSizeDelta({200, 100});
            // `made` counts the tabs built so far, giving x positions of -300, 0 and 300. At 200
            // wide they leave gaps of 100, so a tap on one tab's centre cannot land on another.
            layout.SetAnchoredPosition({-300.0f + 300.0f * static_cast<float>(made++), 400.0f});
        });
        // The single entry belongs to tab 0; tabs 1 and 2 have no list to scroll.
        setup.contents = {contents};
        tabs = &control.AddComponent<TabControl>(std::move(setup));
        for (int i = 0; i < 3; ++i) tabs->AddTab();
    }

    [[nodiscard]] engine::Color TabColor(int i) const { return tabs->Tabs()[static_cast<std::size_t>(i)]->TabImage()->GetColor(); }
    [[nodiscard]] bool PageShown(int i) const { return tabs->TabPages()[static_cast<std::size_t>(i)]->GetObject().ActiveSelf(); }

    orchard::testing::EngineHarness harness;
    TabControl* tabs = nullptr;
    orchard::ScrollContents* contents = nullptr;
    int made = 0;
};

}  // namespace

TEST_F(TabFixture, AddedTabsAreNamedIndexedAndOnlyTheFirstStartsActive) {
    ASSERT_EQ(tabs->Tabs().size(), 3u);
    EXPECT_EQ(tabs->Tabs()[1]->GetObject().Name(), "Tab1");
    EXPECT_EQ(tabs->TabPages()[2]->GetObject().Name(), "TabPage2");
    EXPECT_EQ(tabs->TabPages()[2]->GetTab(), tabs->Tabs()[2]);
    // The setup names tab 2 as the initial one, so this shows that adding tabs activates the first
    // added, whatever the initial index says.
    EXPECT_EQ(TabColor(0), kActive);
    EXPECT_EQ(TabColor(1), kInactive);
    EXPECT_TRUE(PageShown(0));
    EXPECT_FALSE(PageShown(1));
}

TEST_F(TabFixture, NavigateShowsOnePageAndAnIndexOutsideShowsNone) {
    tabs->Navigate(1);
    EXPECT_EQ(TabColor(0), kInactive);
    EXPECT_EQ(TabColor(1), kActive);
    EXPECT_EQ(TabColor(2), kInactive);
    EXPECT_FALSE(PageShown(0));
    EXPECT_TRUE(PageShown(1));
    EXPECT_FALSE(PageShown(2));
    // With three tabs the last index is 2. An index of 7 is not ignored: it clears the selection,
    // so tab 1 loses both its colour and its page.
    tabs->Navigate(7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TabColor(i), kInactive);
        EXPECT_FALSE(PageShown(i));
    }
}

TEST_F(TabFixture, EnablingReturnsToTheInitialTabAndATapSelectsOne) {
    harness.StepFrames(1);
    // Moves the selection away from tab 2, so that finding page 2 shown afterwards can only come
    // from the control being enabled again.
    tabs->Navigate(0);
    tabs->GetObject().SetActive(false);
    tabs->GetObject().SetActive(true);
    EXPECT_TRUE(PageShown(2)) << "the initial tab, whatever was selected before";
    harness.Tap(tabs->Tabs()[1]->GetComponent<engine::RectTransform>()->ScreenCentre());
    // The tap takes effect while frames are stepped, so the pages are read only after that.
    harness.StepFrames(2);
    EXPECT_TRUE(PageShown(1));
    EXPECT_FALSE(PageShown(2));
}

TEST_F(TabFixture, NavigateWithAnItemScrollsThatTabsList) {
    auto* list = contents->GetComponent<engine::RectTransform>();
    // The second argument is a zero-based item index: item 3 puts the list at 3 * 80 = 240.
    tabs->Navigate(0, 3);
    EXPECT_TRUE(PageShown(0));
    EXPECT_FLOAT_EQ(list->AnchoredPosition().y, 240.0f);
    // Only the item is out of range here, so the tab is still selected, and the list keeps the 240
    // from the call before instead of jumping to an end.
    tabs->Navigate(0, 99);
    EXPECT_TRUE(PageShown(0));
    EXPECT_FLOAT_EQ(list->AnchoredPosition().y, 240.0f) << "an item outside the list leaves it where it was";
}

// A scene's builder adds the tabs before any of them wakes; the control still colours them all
// when the scene comes alive, the control first.
TEST(TabControlInAScene, TabsAddedWhileTheSceneIsBuiltAreColouredWhenItComesAlive) {
    orchard::testing::EngineHarness harness;
    // Filled in by the builder, which runs during LoadScene and not at registration; the assertion
    // after the load confirms that it ran.
    TabControl* tabs = nullptr;
    harness.Scenes().RegisterScene("Tabs", [&harness, &tabs] {
        engine::Transform& root = harness.Spawn<engine::Canvas>("canvas").GetTransform();
        engine::Object& control = harness.Scenes().CreateObject("Control", &root);
        // The tabs hang under a sibling created after the control, not under the control itself,
        // which is what puts the control ahead of the tabs it has to colour.
        engine::Object& row = harness.Scenes().CreateObject("Row", &root);
        tabs = &control.AddComponent<TabControl>(SetupUnder(harness, row.GetTransform(), 1));
        for (int i = 0; i < 2; ++i) tabs->AddTab();
    });
    harness.Scenes().LoadScene("Tabs");
    ASSERT_NE(tabs, nullptr);
    // Here the initial index of 1 decides the outcome: once the scene is alive, tab 1 is active
    // even though tab 0 was added first.
    EXPECT_EQ(tabs->Tabs()[0]->TabImage()->GetColor(), kInactive);
    EXPECT_EQ(tabs->Tabs()[1]->TabImage()->GetColor(), kActive);
}
