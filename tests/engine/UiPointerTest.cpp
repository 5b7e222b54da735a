/*
 * Checks how touches become enter, exit, press, click and drag events, who receives them, and when
 * the interface claims a finger. Two journal components write what they hear into one list of
 * lines, so the tests can compare the exact order across elements; real scroll views and buttons
 * then show the same rules at work. Input is queued on the harness and takes effect when a frame
 * is stepped, so each press, move or release is followed by a frame before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/UiScene.h"

namespace orchard::testing {
namespace {

using engine::Vector2;

/// Writes what its element hears as a press, "<name> <event>".
class PressJournal : public engine::Component, public engine::PointerHandler {
public:
    // The lines belong to the test and may be shared with other journals, which puts the events of
    // several elements in one sequence. The vector has to outlive every event the journal can
    // receive.
    PressJournal(std::string name, std::vector<std::string>& lines) : name_(std::move(name)), lines_(lines) {}
    void OnPointerEnter(const engine::PointerEvent&) override { lines_.push_back(name_ + " enter"); }
    void OnPointerExit(const engine::PointerEvent&) override { lines_.push_back(name_ + " exit"); }
    void OnPointerDown(const engine::PointerEvent&) override { lines_.push_back(name_ + " down"); }
    void OnPointerUp(const engine::PointerEvent&) override { lines_.push_back(name_ + " up"); }
    void OnPointerClick(const engine::PointerEvent&) override { lines_.push_back(name_ + " click"); }

protected:
    // A disabled journal hands itself to the interface's Forget, since it may go away in the
    // middle of a press.
    void OnDisable() override { engine::GetUi().Forget(*this); }

private:
    std::string name_;
    std::vector<std::string>& lines_;
};

/// Writes what its element hears as a drag, with the finger's position at the start and the end.
class DragJournal : public engine::Component, public engine::DragHandler {
public:
    explicit DragJournal(std::vector<std::string>& lines) : lines_(lines) {}
    void OnInitializePotentialDrag(const engine::PointerEvent&) override { lines_.push_back("drag may start"); }
    // The start is logged as a position and each later move as a delta, both vertical and cut to
    // whole pixels, which loses nothing with the whole-number moves used here.
    void OnBeginDrag(const engine::PointerEvent& event) override { lines_.push_back("drag begin at " + std::to_string(int(event.position.y))); }
    void OnDrag(const engine::PointerEvent& event) override { lines_.push_back("drag by " + std::to_string(int(event.delta.y))); }
    void OnEndDrag(const engine::PointerEvent&) override { lines_.push_back("drag end"); }

protected:
    void OnDisable() override { engine::GetUi().Forget(*this); }

private:
    std::vector<std::string>& lines_;
};

// TEST_F needs a fixture class of its own name to give these tests their own suite.
class UiPointerTest : public UiScene {};

TEST_F(UiPointerTest, EventsGoToTheNearestHandlersUpTheParentsAndADragTakesThePress) {
    // A list that drags, holding a row that presses, holding the icon the finger lands on.
    std::vector<std::string> lines;
    engine::Image& list = Panel("list", {600, 600}, {0, 0}, {0, 0, 1, 1});
    list.GetObject().AddComponent<DragJournal>(lines);
    engine::Image& row = Panel("row", {400, 200}, {0, 0}, {1, 1, 1, 1}, &list.GetTransform());
    row.GetObject().AddComponent<PressJournal>("row", lines);
    Panel("icon", {100, 100}, {0, 0}, {1, 0, 0, 1}, &row.GetTransform());
    harness.StepFrames(1);
    // The steps below are chosen around this value, 10.8 pixels: a move of 8 must stay under it
    // and a total of 20 must pass it.
    ASSERT_EQ(engine::GetUi().DragThreshold(), 0.02f * 540);

    // Wobbling less than the drag threshold is still a tap.
    harness.Input().PressFinger(0, {270, 480});
    harness.StepFrames(1);
    harness.Input().MoveFinger(0, {270, 488});
    harness.StepFrames(1);
    harness.Input().ReleaseFinger(0, {270, 488});
    harness.StepFrames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"row enter", "row down", "drag may start", "row up", "row click", "row exit"}));

    lines.clear();
    // The finger goes to 490, 500 and 510. At 490 it has moved 10 pixels, still under 10.8; at 500
    // it has moved 20, so the drag begins there and that frame's own 10 are reported as well. The
    // row covers y 430 to 530, so the finger leaves it only by coming up. At 510 it is already off
    // the icon, whose top is at 505, yet the row hears no exit.
    Swipe({270, 480}, {0, 10}, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"row enter", "row down", "drag may start", "drag begin at 500", "row up", "drag by 10",
                                               "drag by 10", "drag end", "row exit"}))
        << "the drag starts past the threshold and takes the press: the row hears it come up, and no click";

    lines.clear();
    harness.Input().PressFinger(0, {270, 480});
    harness.StepFrames(1);
    // One jump of 80 pixels leaves the row, whose top is at 530, and passes the threshold in the
    // same frame, so the exit comes before the drag begins. The list reaches up to 630, so the
    // finger is still over it.
    harness.Input().MoveFinger(0, {270, 560});
    harness.StepFrames(1);
    harness.Input().CancelFinger(0);
    harness.StepFrames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"row enter", "row down", "drag may start", "row exit", "drag begin at 560", "row up",
                                               "drag by 80", "drag end"}))
        << "off the row the finger leaves it; a cancelled touch ends the drag";
}

TEST_F(UiPointerTest, ScrollingAListOfButtonsClicksNoneOfThemButATapClicksOne) {
    engine::ScrollRect& scroll = ScrollView({400, 400}, {400, 1200});
    engine::RectTransform& content = *scroll.Content();
    std::vector<engine::Button*> buttons;
    for (int i = 0; i < 6; ++i) {
        // Measured from the content's top-left corner, the rows' centres are at y -100, -300 and
        // so on to -1100, so six rows of 200 units fill the 1200 exactly.
        engine::Image& row = Panel("row", {400, 200}, {200, -100.0f - 200.0f * i}, {1, 1, 1, 1}, &content.GetTransform());
        row.GetComponent<engine::RectTransform>()->SetAnchors({0, 1}, {0, 1});
        buttons.push_back(&row.GetObject().AddComponent<engine::Button>());
    }
    Clicks clicks;
    for (engine::Button* button : buttons) button->OnClick().AddListener<&Clicks::Hear>(&clicks);
    harness.StepFrames(1);
    const Vector2 firstRow = buttons[0]->GetComponent<engine::RectTransform>()->ScreenCentre();

    // An ordinary tap first, to show that these buttons do click; without it, a count that stays
    // the same after the scroll would prove nothing.
    harness.Tap(firstRow);
    harness.StepFrames(2);
    EXPECT_EQ(clicks.count, 1);

    harness.Input().PressFinger(0, firstRow);
    harness.StepFrames(1);
    EXPECT_TRUE(buttons[0]->IsPressed());
    for (int i = 1; i <= 5; ++i) {
        // The first move of 12 pixels already passes the 10.8 threshold, so the press is lost at
        // once, while the finger is still on the row. The drag counts from that point: of the 60
        // pixels moved in all, 48 scroll the content, which is 96 canvas units.
        harness.Input().MoveFinger(0, firstRow + Vector2{0, 12.0f * i});
        harness.StepFrames(1);
        EXPECT_FALSE(buttons[0]->IsPressed()) << "the scroll took the press at move " << i;
    }
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 2 * 48.0f) << "the content follows the finger from where the drag began";
    // The row has moved up with the content, so its centre is asked for again. The finger itself
    // ended 12 pixels higher, above the top of the view, and is brought back onto the row to come
    // up there.
    harness.Input().ReleaseFinger(0, buttons[0]->GetComponent<engine::RectTransform>()->ScreenCentre());
    harness.StepFrames(1);
    EXPECT_EQ(clicks.count, 1) << "released over the row it went down on, after scrolling: no click";
    for (engine::Button* button : buttons) button->OnClick().RemoveListener<&Clicks::Hear>(&clicks);
}

TEST_F(UiPointerTest, ATouchThatWentDownOnTheInterfaceStaysItsOwnUntilItComesUp) {
    engine::Image& image = Panel("button", {200, 200}, {0, 0}, {1, 1, 1, 1});
    auto& button = image.GetObject().AddComponent<engine::Button>();
    harness.StepFrames(1);
    const engine::UiSystem& ui = engine::GetUi();

    // Going down is enough to select the button; the selection does not wait for the click.
    harness.Input().PressFinger(0, {270, 480});
    harness.StepFrames(1);
    EXPECT_EQ(ui.SelectedObject(), &button.GetObject());
    harness.Input().MoveFinger(0, {20, 20});
    harness.StepFrames(1);
    EXPECT_TRUE(ui.IsPointerOverUi()) << "dragged off the button, the touch still does not aim";
    // The frame in which the finger comes up still counts as the interface's, so game code reading
    // the same release does not act on it; the frame after is free again.
    harness.Input().ReleaseFinger(0, {20, 20});
    harness.StepFrames(1);
    EXPECT_TRUE(ui.IsPointerOverUi()) << "nor drop when it comes up";
    harness.StepFrames(1);
    EXPECT_FALSE(ui.IsPointerOverUi());

    // The point is far from the button, which covers 220 to 320 across, so this touch begins in
    // the world. It also clears the selection made earlier.
    harness.Input().PressFinger(0, {20, 20});
    harness.StepFrames(1);
    EXPECT_FALSE(ui.IsPointerOverUi());
    EXPECT_EQ(ui.SelectedObject(), nullptr);
    harness.Input().MoveFinger(0, {270, 480});
    harness.StepFrames(1);
    EXPECT_TRUE(ui.IsPointerOverUi()) << "a touch from the world is the interface's while it is over it";
    harness.Input().MoveFinger(0, {20, 40});
    harness.StepFrames(1);
    EXPECT_FALSE(ui.IsPointerOverUi());

    button.SetInteractable(false);
    harness.Input().ReleaseFinger(0, {20, 40});
    harness.StepFrames(1);
    // One frame after the tap the finger is still down. The button's image goes on catching it
    // although the button itself cannot be used.
    harness.Tap({270, 480});
    harness.StepFrames(1);
    EXPECT_TRUE(ui.IsPointerOverUi());
    EXPECT_EQ(ui.SelectedObject(), nullptr) << "a button that is not interactable is not selected";
}

}  // namespace
}  // namespace orchard::testing
