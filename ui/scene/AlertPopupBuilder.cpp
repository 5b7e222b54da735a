/*
 * Builds the alert popup, a ribbon title over a message with Ok and No buttons, and leaves it
 * hidden in its container slot. Title and message start empty. PopupAlert receives the text table
 * and the templates for its shop messages along with the elements.
 */
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/DesignerData.h"
#include "settings/LocalizedString.h"
#include "ui/PopupAlert.h"
#include "ui/PopupContainer.h"
#include "ui/scene/MessagePopupBuilders.h"
#include "ui/scene/PopupShell.h"

namespace orchard {

namespace {

constexpr engine::Vector2 kFrameSize{880.0f, 720.0f};

}  // namespace

void BuildAlertPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data) {
    const GoogleSheetTable* table = data.texts.Table("game");
    const PopupShell shell = AddPopupShell("PopupAlert", parent, kFrameSize);
    engine::Transform& frame = *shell.frame;

    PopupAlert::Setup setup;
    setup.text1 = &AddRibbonText(AddRibbon(frame), {});
    // The message fills the panel between the ribbon and the buttons, a long one on more lines.
    setup.text2 = &AddText("Message", frame, PanelBand(kAboveButtons, kBelowRibbon), {}, kMessageSize, kPopupInk);
    setup.text2->SetBestFit(true, kMessageSize * 0.5f);
    setup.closeButton = &AddCloseButton(frame);
    // Both buttons get the same central place. With No hidden below, Ok stands there alone; the
    // offset for a pair goes to PopupAlert in the setup.
    const Placement buttonPlace = Placement::At({0.5f, 0.0f}, {0.0f, kButtonRowY}, kPairedButtonSize);
    setup.noButton = &AddLabelButton("No", frame, buttonPlace, "ui/common/button_orange.png", table, "{alert_no}", kOrangeOutline);
    setup.okButton = &AddLabelButton("Ok", frame, buttonPlace, "ui/common/button_green.png", table, "{alert_ok}", kGreenOutline);
    // Relies on AddLabelButton naming its text child "Label" and giving it a LocalizedString.
    // PopupAlert gets that component together with the Ok and Yes templates.
    setup.okLabel = setup.okButton->GetTransform().Find("Label")->GetObject().GetComponent<LocalizedString>();
    setup.okTemplate = "{alert_ok}";
    setup.yesTemplate = "{alert_yes}";
    setup.buttonOffset = kPairedButtonOffset;
    setup.table = table;
    setup.shopBuyTitle = "{shop_buy_title}";
    setup.shopBuyText = "{shop_buy_text}";
    setup.shopNotEnoughCoinText = "{shop_not_enough_coin_text}";
    setup.shopInvalidProductText = "{shop_invalid_product_text}";
    setup.shopAlreadyOwnedText = "{shop_already_owned}";
    // A message until a caller asks a question.
    setup.noButton->GetObject().SetActive(false);

    // The setup is moved from here, so every field has to be filled before this line.
    auto& popup = shell.root->GetObject().AddComponent<PopupAlert>(std::move(setup));
    container.SetPopup(PopupKind::PopupAlert, popup);
    shell.root->GetObject().SetActive(false);
}

}  // namespace orchard
