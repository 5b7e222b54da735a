/*
 * Puts each layout component on an element of a simulated phone's canvas, steps frames and
 * compares the anchors, sizes, scales and positions that come out. The fixture owns the engine,
 * and its canvas is the default parent of new elements. Tests add the component under test through
 * the element's object, and those that wait for a layout pass or an event must step a frame before
 * reading results. The scroll strip is read and moved without one.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "layout/RectTransformEx.h"
#include "layout/SafeArea.h"
#include "layout/ScreenFitter.h"
#include "layout/ScrollContents.h"
#include "layout/UIScaler.h"
#include "tests/common/EngineHarness.h"

namespace {

using orchard::testing::EngineHarness;

/// A canvas at one pixel per unit on a 1080 x 2400 phone whose notch and gesture bar take 80
/// pixels at the top and at the bottom.
class LayoutFixture : public ::testing::Test {
protected:
    // Static because it supplies the argument that builds `harness`, when the fixture has no
    // constructed members yet.
    static engine::EngineOptions Phone() {
        engine::EngineOptions options = orchard::testing::ScreenOptions(1080, 2400);
        options.safeAreaInsets[1] = 80.0f;
        options.safeAreaInsets[3] = 80.0f;
        return options;
    }

    // The reference resolution equals the screen, so the expected values below can be read as
    // pixels until a test changes it.
    LayoutFixture() : harness(Phone()) {
        canvas = &harness.Spawn<engine::Canvas>("canvas");
        canvas->SetReferenceResolution({1080.0f, 2400.0f});
    }

    engine::RectTransform& Element(const char* name, engine::Transform* parent = nullptr, engine::Vector2 size = {100, 100}) {
        engine::Object& object = harness.Scenes().CreateObject(name, parent ? parent : &canvas->GetTransform());
        auto& element = object.AddComponent<engine::RectTransform>();
        element.SetSizeDelta(size);
        return element;
    }

    /// Counts the size events of an element.
    struct SizeEvents {
        // Listeners are registered with this object's address, so it must stay in place while
        // frames are stepped.
        void Count() { ++raised; }
        int raised = 0;
    };

    EngineHarness harness;
    engine::Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(LayoutFixture, SafeAreaAnchorsThePanelInsideTheNotchAndTheBar) {
    engine::RectTransform& panel = Element("panel");
    auto& safe = panel.GetObject().AddComponent<orchard::SafeArea>();
    harness.StepFrames(1);
    // Anchors are fractions of the screen: 80 / 2400 is about 0.033 and (2400 - 80) / 2400 about
    // 0.967. The sides have no inset, so x runs the full 0 to 1.
    EXPECT_EQ(safe.MinAnchor(), (engine::Vector2{0.0f, 80.0f / 2400.0f}));
    EXPECT_EQ(safe.MaxAnchor(), (engine::Vector2{1.0f, 2320.0f / 2400.0f}));
    EXPECT_EQ(panel.AnchorMin(), safe.MinAnchor());
    EXPECT_EQ(panel.AnchorMax(), safe.MaxAnchor());
}

TEST_F(LayoutFixture, ScreenFitterCoversTheScreenOneScreenToTheRight) {
    canvas->SetReferenceResolution({540.0f, 1200.0f});  // two pixels per canvas unit
    engine::RectTransform& panel = Element("panel");
    panel.GetObject().AddComponent<orchard::ScreenFitter>();
    harness.StepFrames(1);
    EXPECT_EQ(panel.SizeDelta(), (engine::Vector2{540.0f, 1200.0f})) << "the screen, in canvas units";
    // The shift is one screen width in canvas units, 1080 / 2 = 540, not 1080 pixels.
    EXPECT_EQ(panel.AnchoredPosition(), (engine::Vector2{540.0f, 0.0f}));
}

TEST_F(LayoutFixture, AVerticalRatioFollowsTheWidthOnEveryFrameAfterItChanged) {
    engine::RectTransform& banner = Element("banner", nullptr, {160.0f, 90.0f});
    engine::RectTransform& badge = Element("badge", &banner.GetTransform());
    // The scale is the banner's size times these factors, so a width of 320 gives 320 * 0.01 = 3.2
    // and a height of 192 gives 192 * 0.02 = 3.84.
    badge.GetObject().AddComponent<orchard::UIScaler>(banner, engine::Vector2{0.01f, 0.02f});
    auto& keeper = banner.GetObject().AddComponent<orchard::RectTransformEx>(
        orchard::RectTransformEx::Setup{orchard::MaintainRatioKind::Vertical, {16.0f, 9.0f}, {0.0f, 12.0f}});
    SizeEvents events;
    keeper.OnSizeDeltaChangedEvent().AddListener<&SizeEvents::Count>(&events);
    harness.StepFrames(2);
    EXPECT_EQ(events.raised, 0) << "unchanged since enabling";
    // Only the width is new. The next frame derives the height from it: 320 * 9 / 16 = 180, plus
    // 12, makes 192.
    banner.SetSizeDelta({320.0f, 90.0f});
    harness.StepFrames(1);
    EXPECT_EQ(banner.SizeDelta(), (engine::Vector2{320.0f, 192.0f})) << "180 for the ratio plus the fixed 12";
    const engine::Vector3 scale = badge.GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 3.2f) << "the child's scaler refits";
    EXPECT_FLOAT_EQ(scale.y, 3.84f);
    harness.StepFrames(3);
    // One event for the frame that refitted and one for each of the three after it. The height
    // stays 192 throughout, so the fixed 12 is not added again on each pass.
    EXPECT_EQ(events.raised, 4) << "raised again on every later frame";
    EXPECT_EQ(banner.SizeDelta(), (engine::Vector2{320.0f, 192.0f}));
}

TEST_F(LayoutFixture, ARatioOfNoneNeverRaisesItsEvent) {
    engine::RectTransform& element = Element("element");
    auto& keeper = element.GetObject().AddComponent<orchard::RectTransformEx>(orchard::RectTransformEx::Setup{});
    SizeEvents events;
    keeper.OnSizeDeltaChangedEvent().AddListener<&SizeEvents::Count>(&events);
    // The size really changes here, from 100 to 300, so the silence comes from the default setup
    // and not from an unchanged element.
    element.SetSizeDelta({300.0f, 300.0f});
    harness.StepFrames(3);
    EXPECT_EQ(events.raised, 0);
}

TEST_F(LayoutFixture, ScrollContentsJumpsToAnItemsStartAndIgnoresIndexesOutside) {
    for (const orchard::ScrollContentsKind kind : {orchard::ScrollContentsKind::Vertical, orchard::ScrollContentsKind::Horizontal}) {
        engine::RectTransform& strip = Element("strip");
        const float sizes[] = {100.0f, 150.0f, 200.0f};
        // Square items let the same sizes serve both directions. Each start is the sum of the
        // sizes before it: 0, 100, 100 + 150 = 250.
        for (const float size : sizes) Element("item", &strip.GetTransform(), {size, size});
        auto& contents = strip.GetObject().AddComponent<orchard::ScrollContents>(kind, strip);
        EXPECT_EQ(contents.ContentPosition(), (std::vector<float>{0.0f, 100.0f, 250.0f}));
        strip.SetAnchoredPosition({7.0f, 9.0f});
        contents.Navigate(2);
        // A vertical strip moves up by the item's start and a horizontal one moves left, hence the
        // opposite signs. The odd 7 and 9 show that the other axis keeps its value.
        const engine::Vector2 expected = kind == orchard::ScrollContentsKind::Vertical ? engine::Vector2{7.0f, 250.0f} : engine::Vector2{-250.0f, 9.0f};
        EXPECT_EQ(strip.AnchoredPosition(), expected);
        // With three items, 3 is the first index past the end and -1 the first before the start.
        contents.Navigate(3);
        contents.Navigate(-1);
        EXPECT_EQ(strip.AnchoredPosition(), expected) << "indexes outside the items leave the strip";
    }
}
