#include "ui/scene/SettingsPopupBuilder.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "settings/LocalizedDropdown.h"
#include "settings/RightToLeftMirror.h"
#include "ui/PopupContainer.h"
#include "ui/PopupSettings.h"
#include "ui/SettingSwitch.h"
#include "ui/scene/DropdownBuilder.h"
#include "ui/scene/PopupShell.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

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
    AddLabel("Label", parent, {kLeft, kLeft, kLeft, {kLabelStart, 0.0f}, {labelWidth, 90.0f}}, table, label, kLabelSize, kPopupInk)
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

/// The language list at the language row's far end: the closed field shows the chosen language in
/// its own script, and the open list every language, a scrolling window of them at a time.
LocalizedDropdown& AddLanguageList(engine::Transform& row, const GoogleSheetTable* table) {
    DropdownLook look;
    look.itemName = "LanguageItem";
    engine::Dropdown& dropdown = AddDropdown("Languages", row, Placement::At(kRight, {-kControlInset, 0.0f}, {kListWidth, 100.0f}), look);
    return dropdown.GetObject().AddComponent<LocalizedDropdown>(&dropdown, table, "language_name");
}

}  // namespace

void BuildSettingsPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data) {
    const GoogleSheetTable* table = data.texts.Table("game");
    auto& language = *data.variables.Get<VariableLanguage>("Language");
    const PopupShell shell = AddPopupShell("PopupSettings", parent, {kFrameWidth, kFrameHeight});
    engine::RectTransform& root = *shell.root;
    engine::Transform& frame = *shell.frame;
    AddRibbonLabel(AddRibbon(frame), table, "{settings_title}");

    PopupSettings::Setup setup;
    setup.language = &language;
    setup.closeButton = &AddCloseButton(frame);

    AddSwitch(AddRow("Music", frame, 0, "ui/settings/icon_music.png", table, "{settings_music}", kSwitchWidth, language), *data.variables.Get<VariableBool>("BGM"));
    AddSwitch(AddRow("Sound", frame, 1, "ui/settings/icon_sound.png", table, "{settings_sound}", kSwitchWidth, language), *data.variables.Get<VariableBool>("Sound"));
    AddSwitch(AddRow("Vibration", frame, 2, "ui/settings/icon_vibration.png", table, "{settings_vibration}", kSwitchWidth, language),
              *data.variables.Get<VariableBool>("Vibration"));
    LocalizedDropdown& names = AddLanguageList(AddRow("Language", frame, 3, "ui/settings/icon_language.png", table, "{settings_language}", kListWidth, language), table);
    setup.dropdown = names.Dropdown();
    setup.languageNames = &names;

    constexpr float kButtonsY = kFirstRowY - 4.0f * kRowStep - 35.0f;
    // The ways out, in reading order: a right-to-left reader meets retry first on the right.
    engine::RectTransform& actions = AddElement("Actions", frame, Placement::At(kTop, {0.0f, kButtonsY}, {kRowWidth, kRoundButtonSide}));
    actions.GetObject().AddComponent<RightToLeftMirror>(language);
    engine::Transform& ways = actions.GetTransform();
    setup.retryButton = &AddRoundButton("Retry", ways, kTop, {-kActionSpacing, 0.0f}, "ui/settings/icon_retry.png", table, "{settings_retry}", kCaptionWidth);
    setup.shareButton = &AddRoundButton("Share", ways, kTop, {0.0f, 0.0f}, "ui/settings/icon_share.png", table, "{settings_share}", kCaptionWidth);
    setup.saveAndQuitButton = &AddRoundButton("SaveAndQuit", ways, kTop, {kActionSpacing, 0.0f}, "ui/settings/icon_quit.png", table, "{settings_save_quit}", kCaptionWidth);
    setup.playButton = &AddLabelButton("Play", frame, Placement::At({0.5f, 0.0f}, {0.0f, 90.0f}, {560.0f, 180.0f}), "ui/common/button_green.png", table,
                                       "{settings_play}", kGreenOutline);
    setup.table = table;
    setup.shareSubjectID = "{share_subject}";
    setup.shareUrlID = "{share_url}";

    auto& popup = root.GetObject().AddComponent<PopupSettings>(std::move(setup));
    names.Dropdown()->OnValueChanged().AddListener<&PopupSettings::OnDropdownSelectedChange>(&popup);
    container.SetPopup(PopupKind::PopupSettings, popup);
    root.GetObject().SetActive(false);
}

}  // namespace orchard
