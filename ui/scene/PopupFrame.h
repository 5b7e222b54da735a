#pragma once

#include "engine/core/Color.h"
#include "ui/scene/UiBuilder.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace orchard {

class GoogleSheetTable;

/// The look every popup shares.
inline constexpr engine::Color kPopupInk{0.42f, 0.24f, 0.1f, 1.0f};
inline constexpr engine::Color kGreenOutline{0.1f, 0.35f, 0.1f, 1.0f};
inline constexpr float kRoundButtonSide = 150.0f;
/// The rounded inset plate a popup sets a row on (ui/settings/row.png), sliced at its corners.
inline constexpr engine::Vector4 kRowBorder{40.0f, 40.0f, 40.0f, 40.0f};

/// A popup's shell: its root over the whole screen, the dim behind everything it shows, and the
/// frame that holds the rest.
struct PopupFrame {
    engine::RectTransform* root = nullptr;
    engine::Image* frame = nullptr;
};

/// The shell of the popup `name` under `parent`, the frame of `size` at `position` from the
/// screen's centre. The caller fills the frame, then puts the popup in its slot and hides the root.
PopupFrame AddPopupFrame(const char* name, engine::Transform& parent, engine::Vector2 position, engine::Vector2 size);
/// The ribbon across the frame's top edge bearing the title, a template of `table`. Whatever is
/// added to the frame before it lies under it.
void AddPopupTitle(engine::Transform& frame, const GoogleSheetTable* table, const char* title);

/// A round button with an icon, and a localized caption of two lines at the most under it, as
/// wide as `captionWidth`.
engine::Button& AddRoundButton(const char* name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position, const char* icon,
                               const GoogleSheetTable* table, const char* caption, float captionWidth);

}  // namespace orchard
