#include "ui/scene/SettingsPopupBuilder.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "settings/LocalizedDropdown.h"
#include "settings/RightToLeftMirror.h"
#include "ui/PopupContainer.h"
#include "ui/PopupSettings.h"
#include "ui/SettingSwitch.h"
#include "ui/scene/PopupFrameBuilder.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

constexpr engine::Color kInk{0.42f, 0.24f, 0.1f, 1.0f};
constexpr engine::Color kGreenOutline{0.1f, 0.35f, 0.1f, 1.0f};
constexpr engine::Vector4 kRowBorder{40.0f, 40.0f, 40.0f, 40.0f};
constexpr engine::Vector4 kListBorder{40.0f, 40.0f, 40.0f, 40.0f};
// The field's right edge is the cap that holds the arrow.
constexpr engine::Vector4 kFieldBorder{40.0f, 40.0f, 92.0f, 40.0f};
constexpr engine::Vector4 kChosenBorder{32.0f, 32.0f, 32.0f, 32.0f};

constexpr float kFrameWidth = 900.0f;
constexpr float kFrameHeight = 1400.0f;
constexpr float kRowWidth = 780.0f;
constexpr float kRowHeight = 140.0f;
constexpr float kRowStep = 155.0f;
constexpr float kFirstRowY = -180.0f;
constexpr float kRowIcon = 96.0f;
constexpr float kLabelSize = 54.0f;
constexpr float kSwitchWidth = 180.0f;
constexpr float kSwitchHeight = 90.0f;
constexpr float kListWidth = 340.0f;
// Where a row's label starts, and the room kept between it and what the row sets.
constexpr float kLabelStart = 160.0f;
constexpr float kLabelGap = 24.0f;
constexpr float kControlInset = 30.0f;
constexpr float kListRowHeight = 84.0f;
constexpr int kListRowsShown = 7;
constexpr float kRoundButton = 150.0f;
constexpr float kActionSpacing = 270.0f;
constexpr float kCaptionWidth = 250.0f;

const engine::Vector2 kTop{0.5f, 1.0f};
const engine::Vector2 kLeft{0.0f, 0.5f};
const engine::Vector2 kRight{1.0f, 0.5f};
const Placement kIconPlace = Placement::At(kLeft, {36.0f, 0.0f}, {kRowIcon, kRowIcon});

/// A line of the panel: the row's art, its icon leading and its label after it; what it sets sits
/// at the far end. In a right-to-left language the whole row turns around.
engine::Transform& AddRow(const char* name, engine::Transform& frame, int index, const char* icon, const GoogleSheetTable* table,
                          const char* label, float controlWidth, VariableLanguage& language) {
    const Placement place = Placement::At(kTop, {0.0f, kFirstRowY - kRowStep * static_cast<float>(index)}, {kRowWidth, kRowHeight});
    engine::Image& row = AddImage(name, frame, place, UiSprite("ui/settings/row.png", kRowBorder));
    row.SetRaycastTarget(false);
    engine::Transform& parent = row.GetTransform();
    AddImage("Icon", parent, kIconPlace, UiSprite(icon)).SetRaycastTarget(false);
    const float labelWidth = kRowWidth - kLabelStart - kLabelGap - controlWidth - kControlInset;
    AddLabel("Label", parent, {kLeft, kLeft, kLeft, {kLabelStart, 0.0f}, {labelWidth, 90.0f}}, table, label, kLabelSize, kInk)
        .SetAlignment(engine::Text::HorizontalAlignment::Left, engine::Text::VerticalAlignment::Middle);
    row.GetObject().AddComponent<RightToLeftMirror>(language);
    return parent;
}

/// A switch at the row's far end: the on look, and the off look over it, with the strike that
/// crosses out the row's icon while the setting is off.
void AddSwitch(engine::Transform& row, VariableBool& setting) {
    const Placement place = Placement::At(kRight, {-kControlInset, 0.0f}, {kSwitchWidth, kSwitchHeight});
    engine::Button& on = AddImage("SwitchOn", row, place, UiSprite("ui/settings/switch_on.png")).GetObject().AddComponent<engine::Button>();
    engine::Button& off = AddImage("SwitchOff", row, place, UiSprite("ui/settings/switch_off.png")).GetObject().AddComponent<engine::Button>();
    engine::Image& mark = AddImage("OffMark", row, kIconPlace, UiSprite("ui/settings/icon_off.png"));
    mark.SetRaycastTarget(false);
    row.GetObject().AddComponent<SettingSwitch>(setting, on, off, mark.GetObject());
}

/// One row of the open language list: the highlight of the chosen language and its name.
engine::Object* AddListRow(engine::Transform* content) {
    engine::RectTransform& row = AddElement("Item", *content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0.0f, kListRowHeight}});
    engine::Image& hit = row.GetObject().AddComponent<engine::Image>();
    hit.SetColor({1, 1, 1, 0});
    engine::Image& mark = AddImage("Chosen", row.GetTransform(), Placement::Fill(4.0f), UiSprite("ui/settings/dropdown_row_selected.png", kChosenBorder));
    mark.SetRaycastTarget(false);
    auto& toggle = row.GetObject().AddComponent<engine::Toggle>();
    toggle.SetCheckmark(&mark);
    engine::Text& name = AddText("Name", row.GetTransform(), Placement::Fill(12.0f), {}, 44.0f, kInk);
    name.SetBestFit(true, 24.0f);
    row.GetObject().AddComponent<engine::DropdownItem>().SetParts(&toggle, &name, nullptr);
    return &row.GetObject();
}

/// The language list at the language row's far end: the closed field shows the chosen language in
/// its own script, and the open list every language, a scrolling window of them at a time.
LocalizedDropdown& AddLanguageList(engine::Transform& row, const GoogleSheetTable* table) {
    engine::Image& field = AddImage("Languages", row, Placement::At(kRight, {-kControlInset, 0.0f}, {kListWidth, 100.0f}),
                                    UiSprite("ui/settings/dropdown_field.png", kFieldBorder));
    auto& dropdown = field.GetObject().AddComponent<engine::Dropdown>();
    engine::Text& caption = AddText("Caption", field.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-46.0f, 0.0f}, {-120.0f, -24.0f}}, {}, 46.0f, kInk);
    caption.SetBestFit(true, 24.0f);
    AddImage("Arrow", field.GetTransform(), Placement::At(kRight, {-24.0f, 0.0f}, {48.0f, 48.0f}), UiSprite("ui/popup/dropdown_arrow.png"))
        .SetRaycastTarget(false);
    dropdown.SetCaption(&caption, nullptr);

    engine::Image& list = AddImage("List", field.GetTransform(), {{0, 0}, {1, 0}, {0.5f, 1}, {0.0f, -8.0f}, {0.0f, kListRowHeight * kListRowsShown + 40.0f}},
                                   UiSprite("ui/settings/dropdown_list.png", kListBorder));
    engine::RectTransform& viewport = AddElement("Viewport", list.GetTransform(), Placement::Fill(20.0f));
    viewport.GetObject().AddComponent<engine::RectMask>();
    engine::RectTransform& content = AddElement("Content", viewport.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {}, {}});
    auto& scroll = list.GetObject().AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    dropdown.SetTemplate(list.GetComponent<engine::RectTransform>(), {"LanguageItem", AddListRow});
    return field.GetObject().AddComponent<LocalizedDropdown>(&dropdown, table, "language_name");
}

/// A round button with an icon and a localized caption under it.
engine::Button& AddRoundButton(const char* name, engine::Transform& actions, float x, const char* icon, const GoogleSheetTable* table,
                               const char* caption) {
    engine::Button& button = AddIconButton(name, actions, Placement::At(kTop, {x, 0.0f}, {kRoundButton, kRoundButton}), "ui/common/button_round.png", icon, 96.0f);
    // Two lines fit under the button, so a long caption wraps before it shrinks.
    AddLabel("Caption", button.GetTransform(), {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -8.0f}, {kCaptionWidth, 104.0f}}, table, caption,
             40.0f, kInk)
        .SetAlignment(engine::Text::HorizontalAlignment::Center, engine::Text::VerticalAlignment::Top);
    return button;
}

}  // namespace

void BuildSettingsPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data) {
    const GoogleSheetTable* table = data.texts.Table("game");
    auto& language = *data.variables.Get<VariableLanguage>("Language");
    const PopupFrame popupFrame = AddPopupFrame("PopupSettings", parent, {kFrameWidth, kFrameHeight}, table, "{settings_title}");
    engine::Transform& frame = *popupFrame.frame;

    PopupSettings::Setup setup;
    setup.language = &language;
    setup.closeButton = &AddImage("Close", frame, Placement::At({1.0f, 1.0f}, {20.0f, 20.0f}, {130.0f, 130.0f}), UiSprite("ui/common/close.png"))
                             .GetObject()
                             .AddComponent<engine::Button>();

    AddSwitch(AddRow("Music", frame, 0, "ui/settings/icon_music.png", table, "{settings_music}", kSwitchWidth, language), *data.variables.Get<VariableBool>("BGM"));
    AddSwitch(AddRow("Sound", frame, 1, "ui/settings/icon_sound.png", table, "{settings_sound}", kSwitchWidth, language), *data.variables.Get<VariableBool>("Sound"));
    AddSwitch(AddRow("Vibration", frame, 2, "ui/settings/icon_vibration.png", table, "{settings_vibration}", kSwitchWidth, language),
              *data.variables.Get<VariableBool>("Vibration"));
    LocalizedDropdown& names = AddLanguageList(AddRow("Language", frame, 3, "ui/settings/icon_language.png", table, "{settings_language}", kListWidth, language), table);
    setup.dropdown = names.Dropdown();
    setup.languageNames = &names;

    constexpr float kButtonsY = kFirstRowY - 4.0f * kRowStep - 35.0f;
    // The ways out, in reading order: a right-to-left reader meets retry first on the right.
    engine::RectTransform& actions = AddElement("Actions", frame, Placement::At(kTop, {0.0f, kButtonsY}, {kRowWidth, kRoundButton}));
    actions.GetObject().AddComponent<RightToLeftMirror>(language);
    engine::Transform& ways = actions.GetTransform();
    setup.retryButton = &AddRoundButton("Retry", ways, -kActionSpacing, "ui/settings/icon_retry.png", table, "{settings_retry}");
    setup.shareButton = &AddRoundButton("Share", ways, 0.0f, "ui/settings/icon_share.png", table, "{settings_share}");
    setup.saveAndQuitButton = &AddRoundButton("SaveAndQuit", ways, kActionSpacing, "ui/settings/icon_quit.png", table, "{settings_save_quit}");
    setup.playButton = &AddLabelButton("Play", frame, Placement::At({0.5f, 0.0f}, {0.0f, 90.0f}, {560.0f, 180.0f}), "ui/common/button_green.png", table,
                                       "{settings_play}", kGreenOutline);
    setup.table = table;
    setup.shareSubjectID = "{share_subject}";
    setup.shareUrlID = "{share_url}";

    auto& popup = popupFrame.root->GetObject().AddComponent<PopupSettings>(std::move(setup));
    names.Dropdown()->OnValueChanged().AddListener<&PopupSettings::OnDropdownSelectedChange>(&popup);
    container.SetPopup(PopupKind::PopupSettings, popup);
    popupFrame.root->GetObject().SetActive(false);
}

}  // namespace orchard
