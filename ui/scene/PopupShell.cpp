#include "ui/scene/PopupShell.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "settings/LocalizedString.h"
#include "ui/PopupCloseButton.h"

namespace orchard {

namespace {

constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Vector4 kFrameBorder{80.0f, 80.0f, 80.0f, 80.0f};
// A little below the middle, so the panel with what stands over its top edge sits in the middle.
constexpr float kFrameY = -20.0f;
constexpr float kTitleSize = 68.0f;
constexpr float kTitleOutline = 4.0f;
// The dim reaches past the canvas, so no strip of game shows beside it on a screen wider or
// taller than the reference.
constexpr float kDimOverhang = 400.0f;
// How far a band's words keep from the panel's sides, clear of its rim.
constexpr float kPanelInset = 70.0f;
// The ribbon's band, where its words go, between its tails.
const Placement kTitlePlace{{0.2f, 0.3f}, {0.8f, 0.85f}, {0.5f, 0.5f}, {}, {}};

}  // namespace

engine::Image& AddDim(engine::Transform& root, engine::Color color) {
    return AddImage("Dim", root, Placement::Fill(-kDimOverhang), UiSprite("ui/common/white.png"), color);
}

PopupShell AddPopupShell(const char* name, engine::Transform& parent, engine::Vector2 frameSize, std::optional<float> frameY) {
    PopupShell shell;
    shell.root = &AddElement(name, parent, Placement::Fill());
    AddDim(shell.root->GetTransform(), kDim);
    shell.frame = &AddImage("Frame", shell.root->GetTransform(), Placement::At({0.5f, 0.5f}, {0.0f, frameY.value_or(kFrameY)}, frameSize),
                            UiSprite("ui/popup/frame.png", kFrameBorder))
                       .GetTransform();
    return shell;
}

engine::Transform& AddRibbon(engine::Transform& frame) {
    engine::Image& ribbon = AddImage("Ribbon", frame, Placement::At({0.5f, 1.0f}, {0.0f, 60.0f}, {680.0f, 180.0f}), UiSprite("ui/popup/title_ribbon.png"));
    ribbon.SetRaycastTarget(false);
    return ribbon.GetTransform();
}

Placement PanelBand(float fromBottom, float fromTop) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0.0f, (fromBottom - fromTop) * 0.5f}, {-2.0f * kPanelInset, -(fromBottom + fromTop)}};
}

engine::Text& AddRibbonText(engine::Transform& ribbon, std::string value) {
    engine::Text& title = AddText("Title", ribbon, kTitlePlace, std::move(value), kTitleSize, engine::Color::White());
    title.SetBestFit(true, kTitleSize * 0.5f);
    title.SetOutline(kRibbonOutline, kTitleOutline);
    return title;
}

engine::Text& AddRibbonLabel(engine::Transform& ribbon, const GoogleSheetTable* table, std::string textTemplate) {
    engine::Text& title = AddRibbonText(ribbon, {});
    title.GetObject().AddComponent<LocalizedString>(&title, table, std::move(textTemplate));
    return title;
}

engine::Button& AddCloseButton(engine::Transform& frame) {
    engine::Object& close =
        AddImage("Close", frame, Placement::At({1.0f, 1.0f}, {20.0f, 20.0f}, {130.0f, 130.0f}), UiSprite("ui/common/close.png")).GetObject();
    close.AddComponent<PopupCloseButton>();
    return close.AddComponent<engine::Button>();
}

engine::Button& AddRoundButton(const char* name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position, const char* icon,
                               const GoogleSheetTable* table, const char* caption, float captionWidth) {
    engine::Button& button =
        AddIconButton(name, parent, Placement::At(anchor, position, {kRoundButtonSide, kRoundButtonSide}), "ui/common/button_round.png", icon, 96.0f);
    // Two lines fit under the button, so a long caption wraps before it shrinks.
    AddLabel("Caption", button.GetTransform(), {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -8.0f}, {captionWidth, 104.0f}}, table, caption,
             40.0f, kPopupInk)
        .SetAlignment(engine::Text::HorizontalAlignment::Center, engine::Text::VerticalAlignment::Top);
    return button;
}

}  // namespace orchard
