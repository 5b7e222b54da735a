#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Object;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace orchard {

class GoogleSheetTable;

/// Where an element sits in its parent: one anchor point (or a stretch between two), its own
/// pivot, the offset from the anchor and its size, in reference canvas units.
struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100.0f, 100.0f};

    /// Pinned to one point of the parent, the pivot at the same fraction of the element.
    static Placement At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    /// Covering the parent, inset by `inset` on every side.
    static Placement Fill(float inset = 0.0f) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2.0f * inset, -2.0f * inset}}; }
};

/// The reference resolution every interface of the game is laid out for.
inline constexpr engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};

/// A screen-space canvas at the reference resolution that fits any screen.
engine::Canvas& AddCanvas(const char* name, int sortingOrder);
/// A new element under `parent`.
engine::RectTransform& AddElement(const char* name, engine::Transform& parent, const Placement& placement);
/// A picture from the built art, e.g. "ui/hud/icon_crown.png"; borders make it a sliced one.
std::shared_ptr<const engine::Sprite> UiSprite(const char* relative, engine::Vector4 border = {});
/// An element showing a picture.
engine::Image& AddImage(const char* name, engine::Transform& parent, const Placement& placement, std::shared_ptr<const engine::Sprite> sprite,
                        engine::Color color = engine::Color::White());
/// An element showing a text, centred, that never catches touches.
engine::Text& AddText(const char* name, engine::Transform& parent, const Placement& placement, std::string value, float fontSize,
                      engine::Color color);
/// A text showing a template of `table` in the current language, following it when it changes
/// (a `LocalizedString`); centred, never catching touches.
engine::Text& AddLabel(const char* name, engine::Transform& parent, const Placement& placement, const GoogleSheetTable* table,
                       std::string textTemplate, float fontSize, engine::Color color);
/// Hints written straight over the game (the last chance's, the first game's): light words over
/// a brown outline, legible on the backdrop and on fruit alike.
inline constexpr engine::Color kHintColor{1.0f, 0.95f, 0.8f, 1.0f};
inline constexpr engine::Color kHintOutline{0.45f, 0.28f, 0.05f, 1.0f};
/// The outlines of white words on the green and orange plates.
inline constexpr engine::Color kGreenOutline{0.1f, 0.35f, 0.1f, 1.0f};
inline constexpr engine::Color kOrangeOutline{0.48f, 0.23f, 0.06f, 1.0f};
/// A sliced plate that is pressed as a whole, with a localized label on the face above its lip.
engine::Button& AddLabelButton(const char* name, engine::Transform& parent, const Placement& placement, const char* plate,
                               const GoogleSheetTable* table, std::string textTemplate, engine::Color outline);
/// A list that scrolls up and down: a masked viewport `name` under `parent`, with its content
/// (empty, across the viewport's top edge) moved by a ScrollRect on `scroller`, or on the viewport
/// itself without one.
engine::ScrollRect& AddScrollList(const char* name, engine::Transform& parent, const Placement& placement, engine::Object* scroller = nullptr);
/// A pressable picture with an icon centred on it.
engine::Button& AddIconButton(const char* name, engine::Transform& parent, const Placement& placement, const char* base, const char* icon,
                              float iconSize);

}  // namespace orchard
