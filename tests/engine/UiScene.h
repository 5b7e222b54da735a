#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/common/EngineHarness.h"

namespace orchard::testing {

/// A canvas for 1080x1920 on the harness's 540x960 screen: half a pixel per canvas unit, the
/// canvas's centre at screen (270, 480).
class UiScene : public ::testing::Test {
protected:
    UiScene() { canvas = &harness.Spawn<engine::Canvas>("canvas"); }

    engine::RectTransform& Element(const char* name, engine::Transform* parent = nullptr) {
        engine::Object& object = harness.Scenes().CreateObject(name, parent ? parent : &canvas->GetTransform());
        return object.AddComponent<engine::RectTransform>();
    }

    /// An element of `size` canvas units centred `offset` units from its parent's centre, filled
    /// with a colour.
    engine::Image& Panel(const char* name, engine::Vector2 size, engine::Vector2 offset, engine::Color color,
                         engine::Transform* parent = nullptr) {
        engine::RectTransform& element = Element(name, parent);
        element.SetSizeDelta(size);
        element.SetAnchoredPosition(offset);
        auto& image = element.GetObject().AddComponent<engine::Image>();
        image.SetSprite(Solid(color));
        return image;
    }

    std::shared_ptr<const engine::Sprite> Solid(engine::Color color) {
        engine::Bitmap bitmap{8, 8, std::vector<std::uint8_t>(8 * 8 * 4)};
        for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
            bitmap.rgba[i] = static_cast<std::uint8_t>(color.r * 255);
            bitmap.rgba[i + 1] = static_cast<std::uint8_t>(color.g * 255);
            bitmap.rgba[i + 2] = static_cast<std::uint8_t>(color.b * 255);
            bitmap.rgba[i + 3] = 255;
        }
        return std::make_shared<const engine::Sprite>(engine::Sprite{engine::GetGraphics().CreateTexture(bitmap), {0, 0, 8, 8}, {0.5f, 0.5f}, 100.0f, {}});
    }

    /// A scroll view at the canvas's centre: a grey viewport that masks and catches touches, and
    /// a dark content element whose top-left corner starts at the viewport's.
    engine::ScrollRect& ScrollView(engine::Vector2 viewSize, engine::Vector2 contentSize) {
        engine::Image& viewport = Panel("viewport", viewSize, {0, 0}, {0.5f, 0.5f, 0.5f, 1});
        viewport.GetObject().AddComponent<engine::RectMask>();
        engine::Image& content = Panel("content", contentSize, {0, 0}, {0.2f, 0.2f, 0.2f, 1}, &viewport.GetTransform());
        auto* layout = content.GetComponent<engine::RectTransform>();
        layout->SetAnchors({0, 1}, {0, 1});
        layout->SetPivot({0, 1});
        auto& scroll = viewport.GetObject().AddComponent<engine::ScrollRect>();
        scroll.SetContent(layout);
        return scroll;
    }

    /// The drawn frame's colour at a screen point, red, green, blue.
    static std::array<int, 3> PixelAt(engine::Vector2 screenPoint) {
        const engine::Bitmap pixel = engine::GetGraphics().ReadPixels(engine::Rect{screenPoint.x, screenPoint.y, 1, 1});
        return {pixel.rgba[0], pixel.rgba[1], pixel.rgba[2]};
    }

    /// A finger that goes down at `from`, moves by `step` each frame for `steps` frames and comes
    /// up where it got to, the frame after.
    void Swipe(engine::Vector2 from, engine::Vector2 step, int steps) {
        harness.Input().PressFinger(0, from);
        harness.StepFrames(1);
        engine::Vector2 at = from;
        for (int i = 0; i < steps; ++i) {
            at += step;
            harness.Input().MoveFinger(0, at);
            harness.StepFrames(1);
        }
        harness.Input().ReleaseFinger(0, at);
        harness.StepFrames(1);
    }

    EngineHarness harness;
    engine::Canvas* canvas = nullptr;
};

/// What an event said, call by call.
template <typename T>
struct Heard {
    std::vector<T> values;
    void Hear(T value) { values.push_back(value); }
};

/// How many times an event without arguments was raised.
struct Clicks {
    int count = 0;
    void Hear() { ++count; }
};

}  // namespace orchard::testing
