/*
 * Builds the network status popup, which holds an offline and an online message in the same place
 * and one button below them. AddMessage makes each message as a group of its own, so the popup can
 * swap them by switching two objects on and off. BuildNetworkStatusPopup passes both groups and
 * the button to PopupNetworkStatus, registers it in the container and leaves the whole popup
 * hidden.
 */
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/DesignerData.h"
#include "ui/PopupContainer.h"
#include "ui/PopupNetworkStatus.h"
#include "ui/scene/MessagePopupBuilders.h"
#include "ui/scene/PopupShell.h"

namespace orchard {

namespace {

constexpr engine::Vector2 kFrameSize{880.0f, 900.0f};
constexpr float kPlateSide = 210.0f;
constexpr float kIconSide = 140.0f;
constexpr float kIconGap = 20.0f;

/// One of the popup's two messages: the network mark on a plate, struck through while offline,
/// over its words (the cream mark would fade into the cream panel). The whole group shows or
/// hides with its mode.
engine::Object& AddMessage(const char* name, engine::Transform& frame, const GoogleSheetTable* table, const char* textTemplate, bool struck) {
    // Both messages fill this same band between the buttons and the ribbon, so they would cover
    // each other if active together.
    engine::RectTransform& group = AddElement(name, frame, PanelBand(kAboveButtons, kBelowRibbon));
    engine::Transform& at = group.GetTransform();
    engine::Image& plate = AddImage("Plate", at, Placement::At({0.5f, 1.0f}, {}, {kPlateSide, kPlateSide}), UiSprite("ui/common/button_round.png"));
    plate.SetRaycastTarget(false);
    // On the plate's face, which sits above its lip.
    const Placement iconPlace = Placement::At({0.5f, 0.5f}, {0.0f, 6.0f}, {kIconSide, kIconSide});
    AddImage("Icon", plate.GetTransform(), iconPlace, UiSprite("ui/messages/icon_network.png")).SetRaycastTarget(false);
    // The stroke reuses the icon's placement to line up with it, and is added after the icon so
    // that it draws on top.
    if (struck) AddImage("Off", plate.GetTransform(), iconPlace, UiSprite("ui/settings/icon_off.png")).SetRaycastTarget(false);
    // The text is anchored to the group's bottom and gives up 210 + 20 = 230 of its height, which
    // keeps it 20 below the plate however tall the band is.
    AddLabel("Text", at, {{0, 0}, {1, 1}, {0.5f, 0.0f}, {}, {0.0f, -kPlateSide - kIconGap}}, table, textTemplate, kMessageSize, kPopupInk);
    return group.GetObject();
}

}  // namespace

void BuildNetworkStatusPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data) {
    const GoogleSheetTable* table = data.texts.Table("game");
    const PopupShell shell = AddPopupShell("PopupNetworkStatus", parent, kFrameSize);
    AddRibbonLabel(AddRibbon(*shell.frame), table, "{network_title}");

    PopupNetworkStatus::Setup setup;
    setup.text1 = &AddMessage("Offline", *shell.frame, table, "{network_offline_text}", true);
    setup.text2 = &AddMessage("Online", *shell.frame, table, "{network_online_text}", false);
    // Leaves the offline message as the one showing first. The group has its own switch, so
    // showing the root later does not bring it back.
    setup.text2->SetActive(false);
    // The object is named Ok, but its caption is the retry text.
    setup.okButton = &AddLabelButton("Ok", *shell.frame, Placement::At({0.5f, 0.0f}, {0.0f, kButtonRowY}, {460.0f, 160.0f}), "ui/common/button_green.png",
                                     table, "{network_retry}", kGreenOutline);

    auto& popup = shell.root->GetObject().AddComponent<PopupNetworkStatus>(setup);
    container.SetPopup(PopupKind::PopupNetworkStatus, popup);
    shell.root->GetObject().SetActive(false);
}

}  // namespace orchard
