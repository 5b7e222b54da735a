/*
 * Puts together the parts popups have in common: a full-screen root with a dim and a framed panel,
 * a ribbon with a localized title, and round buttons with captions. AddPopupFrame runs first,
 * because the ribbon hangs on the frame it returns. Nothing is kept here between calls; callers
 * get pointers or references to the new elements.
 */
#include "ui/scene/PopupFrame.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace orchard {

namespace {

constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kRibbonOutline{0.55f, 0.16f, 0.08f, 1.0f};
constexpr engine::Vector4 kFrameBorder{80.0f, 80.0f, 80.0f, 80.0f};

}  // namespace

PopupFrame AddPopupFrame(const char* name, engine::Transform& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& root = AddElement(name, parent, Placement::Fill());
    // Past the screen's edges, so a frame that slides never uncovers the game undimmed.
    AddImage("Dim", root.GetTransform(), Placement::Fill(-400.0f), UiSprite("ui/common/white.png"), kDim);
    // The offset moves the frame alone; the dim stays filled to the root wherever the frame is
    // put.
    engine::Image& frame = AddImage("Frame", root.GetTransform(), Placement::At({0.5f, 0.5f}, position, size), UiSprite("ui/popup/frame.png", kFrameBorder));
    return {&root, &frame};
}

void AddPopupTitle(engine::Transform& frame, const GoogleSheetTable* table, const char* title) {
    engine::Image& ribbon = AddImage("Ribbon", frame, Placement::At({0.5f, 1.0f}, {0.0f, 60.0f}, {680.0f, 180.0f}), UiSprite("ui/popup/title_ribbon.png"));
    ribbon.SetRaycastTarget(false);
    // The title is sized by its anchors: 60% of the ribbon's 680 by 55% of its 180, so about 408
    // by 99.
    AddLabel("Title", ribbon.GetTransform(), {{0.2f, 0.3f}, {0.8f, 0.85f}, {0.5f, 0.5f}, {}, {}}, table, title, 68.0f, engine::Color::White())
        .SetOutline(kRibbonOutline, 4.0f);
}

engine::Button& AddRoundButton(const char* name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position, const char* icon,
                               const GoogleSheetTable* table, const char* caption, float captionWidth) {
    // The caption hangs from the button's bottom edge by its own top edge, 8 lower, and is aligned
    // to the top so a single line stays close to the button.
    engine::Button& button =
        AddIconButton(name, parent, Placement::At(anchor, position, {kRoundButtonSide, kRoundButtonSide}), "ui/common/button_round.png", icon, 96.0f);
    // Two lines fit under the button, so a long caption wraps before it shrinks.
    AddLabel("Caption", button.GetTransform(), {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -8.0f}, {captionWidth, 104.0f}}, table, caption,
             40.0f, kPopupInk)
        .SetAlignment(engine::Text::HorizontalAlignment::Center, engine::Text::VerticalAlignment::Top);
    return button;
}

}  // namespace orchard
