#include <array>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "settings/RightToLeftMirror.h"
#include "ui/PopupContainer.h"
#include "ui/PopupReview.h"
#include "ui/scene/MessagePopupBuilders.h"
#include "ui/scene/PopupShell.h"

namespace orchard {

namespace {

constexpr engine::Vector2 kFrameSize{880.0f, 880.0f};
constexpr float kHeadingSize = 64.0f;
// The heading takes the top of the panel under the stars, the message the rest above the buttons.
constexpr float kHeadingTop = 130.0f;
constexpr float kHeadingBottom = 350.0f;

/// Five stars in an arch across the panel's top edge, where other popups have their ribbon, the
/// middle one largest: the rating the button asks for, and room below for a long question.
void AddStars(engine::Transform& frame) {
    struct Star {
        float x, y, side;
    };
    constexpr std::array<Star, 5> kStars{{{-300.0f, -34.0f, 124.0f}, {-158.0f, -8.0f, 148.0f}, {0.0f, 6.0f, 176.0f}, {158.0f, -8.0f, 148.0f}, {300.0f, -34.0f, 124.0f}}};
    engine::RectTransform& row = AddElement("Stars", frame, Placement::At({0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}));
    for (const Star& star : kStars) {
        AddImage("Star", row.GetTransform(), Placement::At({0.5f, 0.5f}, {star.x, star.y}, {star.side, star.side}), UiSprite("ui/messages/review_star.png"))
            .SetRaycastTarget(false);
    }
}

}  // namespace

void BuildReviewPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data) {
    const GoogleSheetTable* table = data.texts.Table("game");
    const PopupShell shell = AddPopupShell("PopupReview", parent, kFrameSize);
    engine::Transform& frame = *shell.frame;
    AddStars(frame);
    AddLabel("Heading", frame, PanelBand(kFrameSize.y - kHeadingBottom, kHeadingTop), table, "{review_title}", kHeadingSize, kRibbonOutline);
    AddLabel("Message", frame, PanelBand(kAboveButtons, kHeadingBottom), table, "{review_text}", kMessageSize, kPopupInk);

    // Rating comes where a reader ends the row: on the right, on the left in a right-to-left language.
    engine::RectTransform& buttons = AddElement("Buttons", frame, Placement::At({0.5f, 0.0f}, {0.0f, kButtonRowY}, {2.0f * kPairedButtonOffset, kPairedButtonSize.y}));
    buttons.GetObject().AddComponent<RightToLeftMirror>(*data.variables.Get<VariableLanguage>("Language"));
    PopupReview::Setup setup;
    setup.cloudData = &data.cloudData;
    setup.laterButton = &AddLabelButton("Later", buttons.GetTransform(), Placement::At({0.5f, 0.5f}, {-kPairedButtonOffset, 0.0f}, kPairedButtonSize),
                                        "ui/common/button_orange.png", table, "{review_later}", kOrangeOutline);
    setup.evaluateButton = &AddLabelButton("Rate", buttons.GetTransform(), Placement::At({0.5f, 0.5f}, {kPairedButtonOffset, 0.0f}, kPairedButtonSize),
                                           "ui/common/button_green.png", table, "{review_rate}", kGreenOutline);
    setup.storeAddress = data.storePage.Address();

    auto& popup = shell.root->GetObject().AddComponent<PopupReview>(std::move(setup));
    container.SetPopup(PopupKind::PopupReview, popup);
    shell.root->GetObject().SetActive(false);
}

}  // namespace orchard
