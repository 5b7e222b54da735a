/*
 * Drives a drop-down with taps and swipes and checks its value, its list and the pixels drawn. The
 * fixture builds a box with a caption and a list template, gives the drop-down a function that
 * makes rows, and records value changes in `heard`. Tests open the list by tapping the box and
 * then look the rows up under the template, because rows are made at opening and destroyed at
 * closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/UiScene.h"

namespace orchard::testing {
namespace {

using engine::Vector2;

/// A drop-down 400 by 100 canvas units at the centre (screen y 455 to 505) whose list opens below
/// it, 250 units (two and a half rows) at most.
class DropdownTest : public UiScene {
protected:
    DropdownTest() {
        engine::Image& box = Panel("dropdown", {400, 100}, {0, 0}, {1, 1, 1, 1});
        dropdown = &box.GetObject().AddComponent<engine::Dropdown>();
        caption = &Stretched("caption", box.GetTransform()).GetObject().AddComponent<engine::Text>();
        dropdown->SetCaption(caption, nullptr);

        engine::Image& list = Panel("template", {0, 250}, {0, 0}, {0.5f, 0.5f, 0.5f, 1}, &box.GetTransform());
        auto* listLayout = list.GetComponent<engine::RectTransform>();
        // The anchors lie on the box's bottom edge and the pivot on the list's top edge, so the
        // list hangs from the box. Anchors from 0 to 1 across with a width of 0 give it the box's
        // 400 units.
        listLayout->SetAnchors({0, 0}, {1, 0});
        listLayout->SetPivot({0.5f, 1});
        engine::RectTransform& viewport = Stretched("viewport", list.GetTransform());
        viewport.GetObject().AddComponent<engine::RectMask>();
        engine::RectTransform& content = Element("content", &viewport.GetTransform());
        // Held by its top edge at the top of the viewport, the content grows downwards as rows
        // fill it.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        auto& scroll = list.GetObject().AddComponent<engine::ScrollRect>();
        scroll.SetViewport(&viewport);
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        dropdown->SetTemplate(listLayout, {"item", [this](engine::Transform* parent) { return MakeRow(parent); }});
        dropdown->AddOptions({"Apple", "Pear", "Plum"});
        dropdown->OnValueChanged().AddListener<&Heard<int>::Hear>(&heard);
        harness.StepFrames(1);
    }

    // `heard` belongs to this class and is destroyed before the members of the base, so the
    // listener has to go now, while the drop-down still exists, or it would be left with a
    // dangling pointer.
    ~DropdownTest() override { dropdown->OnValueChanged().RemoveListener<&Heard<int>::Hear>(&heard); }

    engine::RectTransform& Stretched(const char* name, engine::Transform& parent) {
        engine::RectTransform& element = Element(name, &parent);
        // Anchors in the parent's opposite corners and a size delta of 0 make the element cover
        // the parent and follow its size.
        element.SetAnchors({0, 0}, {1, 1});
        element.SetSizeDelta({0, 0});
        return element;
    }

    /// The item prefab: a white row 100 units high with a green checkmark and a label.
    engine::Object* MakeRow(engine::Transform* parent) {
        engine::Image& row = Panel("row", {0, 100}, {0, 0}, {1, 1, 1, 1}, parent);
        auto* layout = row.GetComponent<engine::RectTransform>();
        layout->SetAnchors({0, 1}, {1, 1});
        layout->SetPivot({0.5f, 1});
        auto& toggle = row.GetObject().AddComponent<engine::Toggle>();
        toggle.SetCheckmark(&Panel("checkmark", {50, 50}, {-150, 0}, {0, 1, 0, 1}, &row.GetTransform()));
        auto& label = Stretched("label", row.GetTransform()).GetObject().AddComponent<engine::Text>();
        row.GetObject().AddComponent<engine::DropdownItem>().SetParts(&toggle, &label, nullptr);
        return &row.GetObject();
    }

    /// The rows of the open list, top first.
    std::vector<engine::DropdownItem*> Rows() const {
        std::vector<engine::DropdownItem*> rows;
        dropdown->Template()->GetObject().GetComponentsInChildren(rows);
        // A destroyed row may still be found under the template, so such rows are dropped;
        // otherwise a search soon after closing would count them.
        std::erase_if(rows, [](const engine::DropdownItem* row) { return row->GetObject().IsDestroyed(); });
        return rows;
    }

    // Frames run after the tap so that callers read the scene once the UI has acted on it.
    void TapAt(Vector2 point) {
        harness.Tap(point);
        harness.StepFrames(2);
    }

    void Open() { TapAt(dropdown->GetComponent<engine::RectTransform>()->ScreenCentre()); }

    // The list must be open and have a row at `index`; nothing here checks the range. The rows are
    // searched anew on each call, so the result fits the list as it is now.
    Vector2 RowCentre(int index) const { return Rows()[static_cast<std::size_t>(index)]->GetComponent<engine::RectTransform>()->ScreenCentre(); }

    engine::Dropdown* dropdown = nullptr;
    engine::Text* caption = nullptr;
    Heard<int> heard;
};

TEST_F(DropdownTest, AClickOpensTheListAboveEverythingAndPickingARowChoosesItAndClosesTheList) {
    // A later canvas drawn over where the list opens.
    auto& cover = harness.Spawn<engine::Canvas>("cover");
    // With the cover at order 100, the hit test and the pixel check below pass only if the open
    // list is placed above that.
    cover.SetSortingOrder(100);
    // The cover spans 150 to 450 units below the centre. The box ends 50 below it, so the Pear
    // row, second of the 100-unit rows, has its centre 200 below and lies within the cover.
    Panel("cover panel", {1080, 300}, {0, -300}, {0, 0, 1, 1}, &cover.GetTransform());
    EXPECT_EQ(caption->Value(), "Apple");
    EXPECT_FALSE(dropdown->Template()->GetObject().ActiveSelf());

    Open();
    ASSERT_TRUE(dropdown->IsShown());
    const std::vector<engine::DropdownItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->Label()->Value(), "Pear");
    EXPECT_TRUE(rows[0]->GetToggle()->IsOn()) << "the chosen option is marked";
    EXPECT_FALSE(rows[1]->GetToggle()->IsOn());
    const Vector2 pear = RowCentre(1);
    EXPECT_EQ(engine::GetUi().HitTest(pear)->GetObject().GetComponentInParent<engine::DropdownItem>(), rows[1]) << "over the cover";
    // The red channel tells the two apart: white has it in full, the blue cover has none.
    EXPECT_GT(PixelAt(pear)[0], 200) << "the white row shows over the blue cover";

    TapAt(pear);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(caption->Value(), "Pear");
    EXPECT_EQ(heard.values, (std::vector<int>{1}));
    EXPECT_FALSE(dropdown->IsShown());
    EXPECT_FALSE(dropdown->Template()->GetObject().ActiveSelf());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(PixelAt(pear), (std::array<int, 3>{0, 0, 255}));

    Open();
    ASSERT_EQ(Rows().size(), 3u) << "built afresh";
    EXPECT_TRUE(Rows()[1]->GetToggle()->IsOn());
    TapAt(RowCentre(1));
    EXPECT_FALSE(dropdown->IsShown());
    EXPECT_EQ(heard.values.size(), 1u) << "picking the chosen option again changes nothing";
}

TEST_F(DropdownTest, ATouchOutsideTheOpenListClosesItWithoutAChangeAndReachesNothingBelow) {
    engine::Image& other = Panel("other", {200, 200}, {-300, 700}, {1, 1, 1, 1});
    auto& button = other.GetObject().AddComponent<engine::Button>();
    Clicks clicks;
    button.OnClick().AddListener<&Clicks::Hear>(&clicks);
    harness.StepFrames(1);
    const Vector2 elsewhere = other.GetComponent<engine::RectTransform>()->ScreenCentre();

    Open();
    // Press and release are sent in separate frames to show that the press alone closes the list.
    harness.Input().PressFinger(0, elsewhere);
    harness.StepFrames(1);
    EXPECT_FALSE(dropdown->IsShown()) << "closed as the touch goes down";
    // The touch that closed the list still counts as one on the UI, even though the list is gone
    // by now.
    EXPECT_TRUE(engine::GetUi().IsPointerOverUi());
    harness.Input().ReleaseFinger(0, elsewhere);
    harness.StepFrames(1);
    // The release lands on the button with the list already closed, but the press never reached
    // the button, so no click follows.
    EXPECT_EQ(clicks.count, 0);
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_TRUE(heard.values.empty());

    TapAt(elsewhere);
    EXPECT_EQ(clicks.count, 1) << "with the list closed, the button works again";
    button.OnClick().RemoveListener<&Clicks::Hear>(&clicks);
}

TEST_F(DropdownTest, TheValueStaysWithinTheOptionsAndOnlySetValueIsHeard) {
    // Three options allow the values 0 to 2, so 7 becomes 2 and -3 becomes 0. Setting 2 a second
    // time changes nothing and is not heard, which leaves {2, 0} once the silent change to 1 is
    // left out.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->Value(), "Plum");
    dropdown->SetValue(2);
    dropdown->SetValue(-3);
    EXPECT_EQ(dropdown->Value(), 0);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->Value(), "Pear");
    EXPECT_EQ(heard.values, (std::vector<int>{2, 0}));

    // A caption picture follows the options' pictures, and hides for an option without one.
    engine::Image& picture = Panel("picture", {50, 50}, {-150, 0}, {1, 1, 1, 1}, &dropdown->GetTransform());
    dropdown->SetCaption(caption, &picture);
    const auto sprite = Solid({1, 0, 0, 1});
    dropdown->SetOptions({{"Cherry", sprite, nullptr}, {"Fig", nullptr, nullptr}});
    // The value was 1 before the options were replaced and still fits the two new ones, so it
    // stays and now means Fig, which has no picture.
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_FALSE(picture.Enabled());
    dropdown->SetValue(0);
    EXPECT_EQ(picture.GetSprite(), sprite);
    EXPECT_TRUE(picture.Enabled());

    // With no options left the value falls back to 0 and the caption to empty text, and a tap on
    // the box brings up no rows.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->Value(), "");
    Open();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(DropdownTest, ALongListScrollsWithinTheTemplatesHeightAndAShortOneShrinksToItsRows) {
    const auto listHeight = [&] { return dropdown->Template()->LocalRect().height; };
    std::vector<std::string> fruits;
    for (int i = 0; i < 10; ++i) fruits.push_back("Fruit " + std::to_string(i));
    dropdown->ClearOptions();
    dropdown->AddOptions(fruits);
    dropdown->SetValue(6);
    // Setting the value was itself heard, so the record is emptied to show only what the drag
    // might add.
    heard.values.clear();

    Open();
    auto* scroll = dropdown->Template()->GetObject().GetComponent<engine::ScrollRect>();
    // Ten rows need 1000 units, so the template's 250 is the limit and the rest is reached by
    // scrolling.
    EXPECT_EQ(listHeight(), 250.0f);
    EXPECT_TRUE(scroll->IsActiveAndEnabled());
    const engine::Rect view = scroll->Viewport()->ScreenBounds();
    // Row 6 lies 600 to 700 units down the content. A list opened at its top would show only 0 to
    // 250 and fail here; the 0.01 allows for rounding.
    const engine::Rect chosen = Rows()[6]->GetComponent<engine::RectTransform>()->ScreenBounds();
    EXPECT_GE(chosen.y, view.y - 0.01f);
    EXPECT_LE(chosen.y + chosen.height, view.y + view.height + 0.01f) << "opened scrolled to the chosen row";

    const float before = scroll->Content()->AnchoredPosition().y;
    // Having opened part of the way down, the list has room for the content to move down under the
    // finger, which lowers its anchored y.
    Swipe(RowCentre(6) + Vector2{0, 10}, {0, -15}, 4);
    EXPECT_LT(scroll->Content()->AnchoredPosition().y, before) << "a drag over the rows scrolls them";
    EXPECT_TRUE(dropdown->IsShown());
    EXPECT_TRUE(heard.values.empty()) << "and picks nothing";

    dropdown->SetOptions({{"Apple", nullptr, nullptr}, {"Pear", nullptr, nullptr}});
    EXPECT_EQ(listHeight(), 250.0f) << "closing gives the template back its height";
    Open();
    // Two rows need only 200 of the 250 units, so the list shrinks to them, and with nothing to
    // scroll the scroll view is switched off.
    EXPECT_EQ(listHeight(), 200.0f);
    EXPECT_FALSE(scroll->IsActiveAndEnabled());
}

TEST_F(DropdownTest, AListThatWouldRunOffTheBottomOfTheScreenOpensUpwards) {
    // The canvas is 1920 units high, so a box centred 850 below the middle has its lower edge at
    // -900 and only 60 units under it, too few for a list of 250.
    dropdown->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -850});
    Open();
    ASSERT_TRUE(dropdown->IsShown());
    const engine::Rect box = dropdown->GetComponent<engine::RectTransform>()->ScreenBounds();
    const engine::Rect list = dropdown->Template()->ScreenBounds();
    // Screen y grows upwards, so this puts the list's lower edge on the box's upper edge.
    EXPECT_NEAR(list.y, box.y + box.height, 0.01f);
    EXPECT_GE(list.y, 0.0f);
}

}  // namespace
}  // namespace orchard::testing
