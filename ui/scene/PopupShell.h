#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "ui/scene/UiBuilder.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace orchard {

class GoogleSheetTable;

/// The colours the popups' words are drawn in: ink on the cream panel, and the outline of white
/// words on the ribbon (those of the plates are beside `AddLabelButton`).
inline constexpr engine::Color kPopupInk{0.42f, 0.24f, 0.1f, 1.0f};
inline constexpr engine::Color kRibbonOutline{0.55f, 0.16f, 0.08f, 1.0f};

/// The words of a panel's message, and the buttons along its bottom edge: the height of their
/// lower edges over it, where the words above them end, and the size of a pair's plates and the
/// distance of each one's centre from the middle.
inline constexpr float kMessageSize = 56.0f;
inline constexpr float kButtonRowY = 90.0f;
inline constexpr float kAboveButtons = 270.0f;
inline constexpr engine::Vector2 kPairedButtonSize{340.0f, 150.0f};
inline constexpr float kPairedButtonOffset = 195.0f;
/// Where the words under a panel's title ribbon start, below its top edge.
inline constexpr float kBelowRibbon = 110.0f;
inline constexpr float kRoundButtonSide = 150.0f;
/// The rounded inset plate a panel sets a row on (ui/settings/row.png), sliced at its corners.
inline constexpr engine::Vector4 kRowBorder{40.0f, 40.0f, 40.0f, 40.0f};

/// What a popup is built in: its root over the whole screen and its panel.
struct PopupShell {
    engine::RectTransform* root = nullptr;
    engine::Transform* frame = nullptr;
};

/// A band across a panel, clear of its rim, from `fromBottom` above its bottom edge to `fromTop`
/// below its top edge.
[[nodiscard]] Placement PanelBand(float fromBottom, float fromTop);

/// A cover over the whole screen in `color` that takes every touch that reaches it.
engine::Image& AddDim(engine::Transform& root, engine::Color color);
/// A popup's root under `parent`, covering the screen, with the dim over the game, which takes
/// every touch that misses the popup, and a framed panel of `frameSize` a little below the middle,
/// or `frameY` from it.
PopupShell AddPopupShell(const char* name, engine::Transform& parent, engine::Vector2 frameSize, std::optional<float> frameY = std::nullopt);
/// The title ribbon across a panel's top edge.
engine::Transform& AddRibbon(engine::Transform& frame);
/// A title on the ribbon: white words with the ribbon's outline, `value` as it is.
engine::Text& AddRibbonText(engine::Transform& ribbon, std::string value);
/// A title on the ribbon showing a template of `table` in the current language.
engine::Text& AddRibbonLabel(engine::Transform& ribbon, const GoogleSheetTable* table, std::string textTemplate);
/// The panel's close button, on its top right corner.
engine::Button& AddCloseButton(engine::Transform& frame);
/// A round button with an icon, and a localized caption of two lines at the most under it, as
/// wide as `captionWidth`.
engine::Button& AddRoundButton(const char* name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position, const char* icon,
                               const GoogleSheetTable* table, const char* caption, float captionWidth);

}  // namespace orchard
