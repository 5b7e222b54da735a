/*
 * Drives toggles with simulated taps and direct calls, alone and in a group, and checks their
 * state, checkmark, tint and change events. The tests build toggles on the fixture's canvas,
 * attach `Heard` recorders and step frames so that input takes effect before the results are read.
 * State carries over from step to step within a test, so the expected event counts and on/off
 * states depend on the order of the lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/UiScene.h"

namespace orchard::testing {
namespace {

using engine::Vector2;

class ToggleTest : public UiScene {
protected:
    /// A toggle 200 canvas units wide, `offset` units right of the centre, with a checkmark.
    engine::Toggle& MakeToggle(float offset) {
        engine::Image& box = Panel("toggle", {200, 200}, {offset, 0}, {1, 1, 1, 1});
        auto& toggle = box.GetObject().AddComponent<engine::Toggle>();
        // A child centred on the box, so a tap at the box's centre falls on both while the
        // checkmark shows.
        toggle.SetCheckmark(&Panel("checkmark", {100, 100}, {0, 0}, {0, 1, 0, 1}, &box.GetTransform()));
        return toggle;
    }

    // Two frames are needed: the first takes the finger going down, the second its coming up,
    // which is what flips the toggle.
    void TapOn(const engine::Toggle& toggle) {
        harness.Tap(toggle.GetComponent<engine::RectTransform>()->ScreenCentre());
        harness.StepFrames(2);
    }
};

TEST_F(ToggleTest, AClickFlipsItTheCheckmarkShowsOnlyWhileOnAndEachChangeIsHeardOnce) {
    engine::Toggle& toggle = MakeToggle(0);
    Heard<bool> heard;
    toggle.OnValueChanged().AddListener<&Heard<bool>::Hear>(&heard);
    harness.StepFrames(1);
    EXPECT_FALSE(toggle.Checkmark()->Enabled());

    TapOn(toggle);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.Checkmark()->Enabled());
    TapOn(toggle);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(toggle.Checkmark()->Enabled());
    EXPECT_EQ(heard.values, (std::vector<bool>{true, false}));

    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.Checkmark()->Enabled());
    toggle.SetIsOn(true);
    EXPECT_EQ(heard.values.size(), 2u) << "neither a silent change nor an equal one is heard";

    // The same tints as a button: darker while held, faded when not interactable.
    engine::Graphic& box = *toggle.TargetGraphic();
    toggle.SetColors({1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 0.25f});
    harness.Input().PressFinger(0, {270, 480});
    harness.StepFrames(1);
    EXPECT_EQ(box.StateTint(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    // This release completes a tap, so the toggle goes from on to off and a third event is heard;
    // the checks below count on both.
    harness.Input().ReleaseFinger(0, {270, 480});
    harness.StepFrames(1);
    EXPECT_EQ(box.StateTint(), (engine::Color{1, 1, 1, 1}));
    toggle.SetInteractable(false);
    TapOn(toggle);
    EXPECT_FALSE(toggle.IsOn()) << "the earlier tap turned it off";
    EXPECT_EQ(box.StateTint(), (engine::Color{1, 1, 1, 0.25f}));
    EXPECT_EQ(heard.values.size(), 3u) << "a toggle that is not interactable ignores taps";
    // The toggle belongs to the fixture and outlives `heard`, whose address the listener holds.
    toggle.OnValueChanged().RemoveListener<&Heard<bool>::Hear>(&heard);
}

TEST_F(ToggleTest, AGroupKeepsOneOnAndOptionallyAllowsNone) {
    auto& group = harness.Spawn<engine::ToggleGroup>("group");
    std::vector<engine::Toggle*> toggles;
    // At half a pixel per unit the centres lie at x 120, 270 and 420 and each box is 100 pixels
    // wide, so no two overlap.
    for (const float offset : {-300.0f, 0.0f, 300.0f}) {
        toggles.push_back(&MakeToggle(offset));
        toggles.back()->SetGroup(&group);
    }
    // Sized once, because the listeners keep the addresses of its elements and a growing vector
    // would move them.
    std::vector<Heard<bool>> heard(3);
    for (int i = 0; i < 3; ++i) toggles[i]->OnValueChanged().AddListener<&Heard<bool>::Hear>(&heard[i]);
    const auto states = [&] { return std::vector<bool>{toggles[0]->IsOn(), toggles[1]->IsOn(), toggles[2]->IsOn()}; };
    // The listeners are already attached, so the first toggle's recorder also hears the group turn
    // it on in this frame.
    harness.StepFrames(1);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false})) << "a group that starts with none on turns the first on";

    TapOn(*toggles[1]);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(heard[0].values, (std::vector<bool>{true, false}));
    EXPECT_EQ(heard[1].values, (std::vector<bool>{true}));
    // Neither a tap nor a direct call may leave the group with none on while switching off is not
    // allowed.
    TapOn(*toggles[1]);
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false})) << "the last one on stays on";
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(heard[1].values.size(), 1u) << "turned off silently along with the one turned on";

    group.SetAllowSwitchOff(true);
    TapOn(*toggles[2]);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));

    toggles[0]->SetIsOn(true);
    toggles[1]->SetGroup(nullptr);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false})) << "a toggle that left the group is on its own";
    toggles[1]->SetGroup(&group);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false})) << "joining while on turns the others off";
    for (int i = 0; i < 3; ++i) toggles[i]->OnValueChanged().RemoveListener<&Heard<bool>::Hear>(&heard[i]);
}

}  // namespace
}  // namespace orchard::testing
