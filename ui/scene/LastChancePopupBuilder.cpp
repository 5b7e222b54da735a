#include "ui/scene/LastChancePopupBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "settings/RightToLeftMirror.h"
#include "ui/PopupContainer.h"
#include "ui/PopupLastChance.h"
#include "ui/scene/PopupShell.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {


constexpr float kFrameWidth = 900.0f;
constexpr float kFrameHeight = 1220.0f;
constexpr float kPictureTop = -150.0f;
constexpr engine::Vector2 kPictureSize{760.0f, 460.0f};
// The light stays inside the picture's frame line, and is narrow enough to rest wholly outside
// it at either end of its sweep.
constexpr float kLightInset = 10.0f;
constexpr engine::Vector2 kLightSize{120.0f, 480.0f};
constexpr float kTextTop = kPictureTop - kPictureSize.y - 30.0f;
constexpr engine::Vector2 kTextSize{780.0f, 170.0f};
constexpr float kWatchTop = kTextTop - kTextSize.y - 20.0f;
constexpr engine::Vector2 kWatchSize{620.0f, 190.0f};
// The video sign leads the button; its label takes the rest of the face.
constexpr float kWatchIconX = 110.0f;
constexpr float kWatchLabelStart = 0.3f;
constexpr float kNoThanksTop = kWatchTop - kWatchSize.y - 30.0f;
constexpr engine::Vector2 kNoThanksSize{520.0f, 110.0f};

const engine::Vector2 kTop{0.5f, 1.0f};
const engine::Vector2 kLeft{0.0f, 0.5f};

/// The picture of the offer, with the light that sweeps across it kept inside it.
engine::RectTransform& AddPicture(engine::Transform& frame) {
    engine::Image& picture = AddImage("Picture", frame, Placement::At(kTop, {0.0f, kPictureTop}, kPictureSize), UiSprite("ui/lastchance/illustration.png"));
    picture.SetRaycastTarget(false);
    engine::RectTransform& window = AddElement("LightWindow", picture.GetTransform(), Placement::Fill(kLightInset));
    window.GetObject().AddComponent<engine::RectMask>();
    engine::Image& light = AddImage("Light", window.GetTransform(), Placement::At({0.5f, 0.5f}, {PopupLastChance::kSweepFromX, 0.0f}, kLightSize),
                                    UiSprite("ui/lastchance/light.png"));
    light.SetRaycastTarget(false);
    return *light.GetComponent<engine::RectTransform>();
}

/// The watch button: a video sign over a turning burst, leading its label; in a right-to-left
/// language the sign leads on the right.
engine::Button& AddWatchButton(engine::Transform& frame, const GoogleSheetTable* table, VariableLanguage& language, engine::Transform*& burst) {
    engine::Button& button = AddLabelButton("Watch", frame, Placement::At(kTop, {0.0f, kWatchTop}, kWatchSize), "ui/common/button_green.png", table,
                                            "{lastchance_watch}", kGreenOutline);
    engine::Transform& face = button.GetTransform();
    // Centred on the sign, so the burst turns about it.
    const auto onSign = [](engine::Vector2 size) { return Placement{kLeft, kLeft, {0.5f, 0.5f}, {kWatchIconX, 6.0f}, size}; };
    engine::Image& rays = AddImage("Burst", face, onSign({180.0f, 180.0f}), UiSprite("ui/lastchance/watch_burst.png"));
    rays.SetRaycastTarget(false);
    burst = &rays.GetTransform();
    AddImage("Icon", face, onSign({130.0f, 130.0f}), UiSprite("ui/lastchance/icon_video.png")).SetRaycastTarget(false);
    auto* label = face.Find("Label")->GetObject().GetComponent<engine::RectTransform>();
    label->SetAnchorMin({kWatchLabelStart, label->AnchorMin().y});
    button.GetObject().AddComponent<RightToLeftMirror>(language);
    return button;
}

/// Declining is offered quietly, as words under the watch button.
engine::Button& AddNoThanksButton(engine::Transform& frame, const GoogleSheetTable* table) {
    engine::Image& area = AddImage("NoThanks", frame, Placement::At(kTop, {0.0f, kNoThanksTop}, kNoThanksSize), UiSprite("ui/common/white.png"),
                                   engine::Color::White().WithAlpha(0.0f));
    AddLabel("Label", area.GetTransform(), Placement::Fill(), table, "{lastchance_no_thanks}", 52.0f, kPopupInk);
    return area.GetObject().AddComponent<engine::Button>();
}

}  // namespace

void BuildLastChancePopup(engine::Transform& parent, PopupContainer& container, DesignerData& data) {
    const GoogleSheetTable* table = data.texts.Table("game");
    auto& language = *data.variables.Get<VariableLanguage>("Language");
    const PopupShell popupFrame = AddPopupShell("PopupLastChance", parent, {kFrameWidth, kFrameHeight});
    engine::Transform& frame = *popupFrame.frame;

    PopupLastChance::Setup setup;
    setup.lightEffect = &AddPicture(frame);
    engine::Text& text = AddLabel("Text", frame, Placement::At(kTop, {0.0f, kTextTop}, kTextSize), table, "{lastchance_text}", 50.0f, kPopupInk);
    text.SetWrap(true);
    setup.continueButton = &AddWatchButton(frame, table, language, setup.continueIcon);
    setup.noThanksButton = &AddNoThanksButton(frame, table);
    AddRibbonLabel(AddRibbon(frame), table, "{lastchance_title}");

    auto& popup = popupFrame.root->GetObject().AddComponent<PopupLastChance>(setup);
    container.SetPopup(PopupKind::PopupLastChance, popup);
    popupFrame.root->GetObject().SetActive(false);
}

}  // namespace orchard
