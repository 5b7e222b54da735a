/*
 * Builds the debug popup's element tree in code and hands the finished parts to the components
 * that run it. BuildDebugPopup sets the tool plates on a grid through Cell and AddTool, then adds
 * the log and account-record panels through the helpers they share, AddPanel, AddPanelList and
 * AddPanelRow. Pointers to the parts gather in Setup structs, which the components take when they
 * are constructed, so a part has to be made and stored before its component is added. The panels'
 * rows are not made along with them: each list gets a recipe that ScrollRows runs when it needs a
 * row.
 */
#include "ui/debug/DebugPopupBuilder.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "settings/RightToLeftMirror.h"
#include "ui/PopupContainer.h"
#include "ui/debug/CloudDataScrollView.h"
#include "ui/debug/CloudDataScrollViewItem.h"
#include "ui/debug/LogScrollView.h"
#include "ui/debug/LogScrollViewItem.h"
#include "ui/debug/PopupDebug.h"
#include "ui/debug/ScrollRows.h"
#include "ui/scene/DropdownBuilder.h"
#include "ui/scene/PopupShell.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

constexpr engine::Vector4 kMarkBorder{16.0f, 16.0f, 16.0f, 16.0f};

constexpr float kFrameWidth = 940.0f;
constexpr float kFrameHeight = 1220.0f;
// The tools stand in a grid of rows, two or three plates to a row.
constexpr float kFirstRowY = -175.0f;
// Leaves 40 between rows, 170 less the plates' 130. The six rows in use lie from -175 down to
// -1025, in a frame 1220 high.
constexpr float kRowStep = 170.0f;
constexpr float kPlateHeight = 130.0f;
constexpr float kHalfWidth = 390.0f;
// A half spans 10 to 400 on its side of the middle, 205 plus or minus 195, so two halves stand 20
// apart, and the frame reaches 470 to either side.
constexpr float kHalfOffset = 205.0f;
// The leaderboards' row: the screen of all of them on a half, the two spans on quarters.
constexpr float kQuarterWidth = 190.0f;
constexpr float kFirstQuarterOffset = 100.0f;
// The quarters span 5 to 195 and 210 to 400, so the outer one ends level with the half plates
// above and below it.
constexpr float kSecondQuarterOffset = 305.0f;
constexpr float kListRowHeight = 96.0f;
constexpr int kListRowsShown = 6;

// The panels over the tools, and their rows.
constexpr engine::Vector2 kLogPanelSize{980.0f, 1640.0f};
constexpr engine::Vector2 kCloudDataPanelSize{980.0f, 1240.0f};
constexpr float kLogRowHeight = 150.0f;
constexpr float kLogTextSize = 30.0f;
// The list's band in this panel is 1240 - 190 - 120 = 930 high, so about one and a half rows are
// in view.
constexpr float kCloudDataRowHeight = 640.0f;
constexpr float kListBottom = 60.0f;
constexpr float kListTop = 120.0f;
// Room kept under the account-record list for the delete button: its offset of 60 plus its height
// of 130.
constexpr float kDeleteBand = 190.0f;

// Anchors are fractions of the parent, x from the left and y from the bottom, so this is the
// middle of the top edge.
const engine::Vector2 kTop{0.5f, 1.0f};
const engine::Vector2 kLeft{0.0f, 0.5f};
const engine::Vector2 kRight{1.0f, 0.5f};

/// The place of a plate `width` wide in row `row`, its centre `offset` from the middle.
Placement Cell(int row, float offset, float width) {
    // Rows count from 0 and y grows more negative downwards: row 2 lies at -175 - 170 * 2 = -515.
    return Placement::At(kTop, {offset, kFirstRowY - kRowStep * static_cast<float>(row)}, {width, kPlateHeight});
}

// Makes one plate button and returns it for a Setup field. `drastic` turns the picture and the
// label's outline orange together, so the two cannot disagree; the game over, clear and delete
// tools use it.
engine::Button& AddTool(const char* name, engine::Transform& tools, const Placement& cell, const GoogleSheetTable* table, const char* label,
                        bool drastic = false) {
    return AddLabelButton(name, tools, cell, drastic ? "ui/common/button_orange.png" : "ui/common/button_green.png", table, label,
                          drastic ? kOrangeOutline : kGreenOutline);
}

/// A switch with its label that does nothing: it stands in for a future music choice.
void AddMusicSwitch(engine::Transform& tools, const Placement& cell, const GoogleSheetTable* table, VariableLanguage& language) {
    engine::Image& row = AddImage("Music1", tools, cell, UiSprite("ui/settings/row.png", kRowBorder));
    AddLabel("Label", row.GetTransform(), {kLeft, kLeft, kLeft, {30.0f, 0.0f}, {170.0f, 90.0f}}, table, "{settings_music} 1", 46.0f, kPopupInk)
        .SetAlignment(engine::Text::HorizontalAlignment::Left, engine::Text::VerticalAlignment::Middle);
    engine::Image& track = AddImage("Switch", row.GetTransform(), Placement::At(kRight, {-24.0f, 0.0f}, {150.0f, 80.0f}), UiSprite("ui/popup/toggle_track.png"));
    engine::Image& knob = AddImage("Knob", track.GetTransform(), Placement::At(kRight, {-6.0f, 0.0f}, {68.0f, 68.0f}), UiSprite("ui/popup/toggle_knob.png"));
    // Lets a touch on the knob reach the track, which carries the Toggle.
    knob.SetRaycastTarget(false);
    auto& toggle = track.GetObject().AddComponent<engine::Toggle>();
    toggle.SetCheckmark(&knob);
    // Starts on, in agreement with the knob placed at the track's right end.
    toggle.SetIsOnWithoutNotify(true);
    row.GetObject().AddComponent<RightToLeftMirror>(language);
}

/// The scrolled list of a panel, in the band of its frame from `fromBottom` to `fromTop`, with
/// rows made by `row`.
ScrollRows& AddPanelList(engine::Transform& frame, float fromBottom, float fromTop, engine::Prefab row) {
    engine::ScrollRect& scroll = AddScrollList("List", frame, PanelBand(fromBottom, fromTop));
    // Sits on the scroll's own object and takes over the recipe by move. It makes no row until it
    // is given items to show.
    return scroll.GetObject().AddComponent<ScrollRows>(scroll, std::move(row));
}

/// A row of a panel's list: the inset plate, which takes the touches that scroll the list.
engine::Transform& AddPanelRow(const char* name, engine::Transform* content, float height) {
    // Anchored across the content's top edge with the pivot on that edge, so ScrollRows can place
    // row n by setting y to -n times the height. The height has to be above zero, or ScrollRows
    // rejects the row.
    engine::RectTransform& row = AddElement(name, *content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0.0f, height}});
    AddImage("Plate", row.GetTransform(), Placement::Fill(6.0f), UiSprite("ui/settings/row.png", kRowBorder));
    return row.GetTransform();
}

/// The log panel's row: the level's mark leading, the line, and the copy button at the far end.
engine::Object* AddLogRow(engine::Transform* content, const GoogleSheetTable* table, VariableLanguage& language) {
    engine::Transform& row = AddPanelRow("LogItem", content, kLogRowHeight);
    LogScrollViewItem::Setup setup;
    setup.colorImage = &AddImage("Level", row, Placement::At(kLeft, {24.0f, 0.0f}, {28.0f, kLogRowHeight - 44.0f}), UiSprite("ui/debug/level_mark.png", kMarkBorder));
    // The mark must not take touches meant for the plate behind it, or a drag begun on it would
    // not scroll the list.
    setup.colorImage->SetRaycastTarget(false);
    // The line starts 72 from the left, clear of the level mark. Its width is the row's less 282,
    // so it ends 210 short of the right edge, where the copy button stands.
    setup.textComponent = &AddText("Text", row, {{0, 0}, {1, 1}, {0.0f, 0.5f}, {72.0f, 0.0f}, {-72.0f - 210.0f, -28.0f}}, {}, kLogTextSize, kPopupInk);
    setup.textComponent->SetWrap(true);
    // The row's height is fixed, so a long line may shrink from 30 down to 18 as well as wrap.
    setup.textComponent->SetBestFit(true, kLogTextSize * 0.6f);
    setup.textComponent->SetAlignment(engine::Text::HorizontalAlignment::Left, engine::Text::VerticalAlignment::Middle);
    setup.copyButton = &AddTool("Copy", row, Placement::At(kRight, {-20.0f, 0.0f}, {180.0f, 100.0f}), table, "{debug_copy}");
    row.GetObject().AddComponent<RightToLeftMirror>(language);
    // Added once the mark, text and button exist, as the component copies the setup when it is
    // constructed and reaches the button through it on enabling.
    row.GetObject().AddComponent<LogScrollViewItem>(setup);
    return &row.GetObject();
}

/// The account-record panel's row: the entry's name over its lines.
engine::Object* AddCloudDataRow(engine::Transform* content) {
    engine::Transform& row = AddPanelRow("CloudDataItem", content, kCloudDataRowHeight);
    CloudDataScrollViewItem::Setup setup;
    // The name takes the strip from 30 to 100 below the row's top.
    setup.nameComponent = &AddText("Name", row, {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0.0f, -30.0f}, {-80.0f, 70.0f}}, {}, 52.0f, kPopupInk);
    // Taking 160 off the height and moving the centre 40 down insets the text 120 from the top and
    // 40 from the bottom. In a row of 640 it is 480 high and starts 20 below the name.
    setup.textComponent = &AddText("Text", row, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0.0f, -40.0f}, {-80.0f, -160.0f}}, {}, 44.0f, kPopupInk);
    setup.textComponent->SetWrap(true);
    setup.textComponent->SetBestFit(true, 24.0f);
    setup.textComponent->SetAlignment(engine::Text::HorizontalAlignment::Left, engine::Text::VerticalAlignment::Top);
    row.GetObject().AddComponent<CloudDataScrollViewItem>(setup);
    return &row.GetObject();
}

/// A panel over the tools with its title and close button, hidden.
PopupShell AddPanel(const char* name, engine::Transform& root, engine::Vector2 size, const GoogleSheetTable* table, const char* title,
                    engine::Button*& closeButton) {
    const PopupShell panel = AddPopupShell(name, root, size, 0.0f);
    AddRibbonLabel(AddRibbon(*panel.frame), table, title);
    // Written through the reference into the caller's pointer, which ends up in PopupDebug's
    // setup: the popup closes the panels, not the views on them.
    closeButton = &AddCloseButton(*panel.frame);
    return panel;
}

// Builds the log panel and leaves it hidden. PopupDebug shows it by activating the root, which
// holds the LogScrollView, and each activation makes that view list the log again.
LogScrollView& AddLogPanel(engine::Transform& root, const GoogleSheetTable* table, VariableLanguage& language, engine::Button*& closeButton) {
    const PopupShell panel = AddPanel("LogPanel", root, kLogPanelSize, table, "{debug_log}", closeButton);
    // The recipe runs long after this function returns, whenever scrolling needs another row, so
    // `table` and `language` have to outlive the list. `language` is captured by reference, the
    // table as a pointer.
    ScrollRows& rows = AddPanelList(*panel.frame, kListBottom, kListTop,
                                    {"LogItem", [table, &language](engine::Transform* content) { return AddLogRow(content, table, language); }});
    auto& view = panel.root->GetObject().AddComponent<LogScrollView>(rows);
    panel.root->GetObject().SetActive(false);
    return view;
}

// Built in the order of the log panel: the shell, the list, then the view on the root. This view
// also needs the cloud data and the delete button, so it takes a Setup, which is filled before the
// view is added.
CloudDataScrollView& AddCloudDataPanel(engine::Transform& root, const GoogleSheetTable* table, CloudData& cloudData, engine::Button*& closeButton) {
    const PopupShell panel = AddPanel("CloudDataPanel", root, kCloudDataPanelSize, table, "{debug_cloud_data}", closeButton);
    CloudDataScrollView::Setup setup;
    setup.cloudData = &cloudData;
    // AddCloudDataRow needs nothing but the content, so it serves as the recipe itself, without a
    // lambda.
    setup.rows = &AddPanelList(*panel.frame, kDeleteBand, kListTop, {"CloudDataItem", AddCloudDataRow});
    setup.deleteButton = &AddTool("Delete", *panel.frame, Placement::At({0.5f, 0.0f}, {0.0f, 60.0f}, {480.0f, kPlateHeight}), table, "{debug_delete}", true);
    auto& view = panel.root->GetObject().AddComponent<CloudDataScrollView>(setup);
    panel.root->GetObject().SetActive(false);
    return view;
}

}  // namespace

void BuildDebugPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data) {
    const GoogleSheetTable* table = data.texts.Table("game");
    // The variable must already exist, as the result is dereferenced at once. The log rows' recipe
    // keeps this reference for as long as the popup lives.
    auto& language = *data.variables.Get<VariableLanguage>("Language");
    const PopupShell shell = AddPopupShell("PopupDebug", parent, {kFrameWidth, kFrameHeight});
    engine::RectTransform& root = *shell.root;
    engine::Transform& frame = *shell.frame;
    AddRibbonLabel(AddRibbon(frame), table, "{debug_title}");

    PopupDebug::Setup setup;
    setup.closeButton = &AddCloseButton(frame);
    // A right-to-left reader meets each row's first tool on the right.
    engine::RectTransform& toolsElement = AddElement("Tools", frame, Placement::Fill());
    engine::Transform& tools = toolsElement.GetTransform();
    // Each kind by its picture and its number.
    DropdownLook kinds;
    kinds.captionSize = 56.0f;
    kinds.pictures = true;
    kinds.rowHeight = kListRowHeight;
    kinds.rowsShown = kListRowsShown;
    kinds.itemName = "FruitKindItem";
    // Left without options here: PopupDebug fills them each time it is enabled.
    setup.dropdown = &AddDropdown("FruitKind", tools, Cell(0, -kHalfOffset, kHalfWidth), kinds);
    setup.spawnFruitButton = &AddTool("SpawnFruit", tools, Cell(0, kHalfOffset, kHalfWidth), table, "{debug_spawn_fruit}");
    setup.gameOverButton = &AddTool("GameOver", tools, Cell(1, -kHalfOffset, kHalfWidth), table, "{gameover_title}", true);
    setup.coinButton = &AddTool("Coins", tools, Cell(1, kHalfOffset, kHalfWidth), table, "{debug_add_coins}");
    setup.showAllLeaderboardUIButton = &AddTool("Leaderboards", tools, Cell(2, -kHalfOffset, kHalfWidth), table, "{leaderboard_title}");
    setup.dailyLeaderboardButton = &AddTool("DailyLeaderboard", tools, Cell(2, kFirstQuarterOffset, kQuarterWidth), table, "{leaderboard_daily}");
    setup.allTimeLeaderboardButton =
        &AddTool("AllTimeLeaderboard", tools, Cell(2, kSecondQuarterOffset, kQuarterWidth), table, "{leaderboard_all_time}");
    setup.rankingButton = &AddTool("Ranking", tools, Cell(3, -kHalfOffset, kHalfWidth), table, "{ranking_title}");
    setup.showMediationDebuggerButton = &AddTool("MediationDebugger", tools, Cell(3, kHalfOffset, kHalfWidth), table, "{debug_ad_debugger}");
    setup.logButton = &AddTool("Log", tools, Cell(4, -kHalfOffset, kHalfWidth), table, "{debug_log}");
    setup.cloudDataButton = &AddTool("CloudData", tools, Cell(4, kHalfOffset, kHalfWidth), table, "{debug_cloud_data}");
    setup.storageDataClearButton = &AddTool("ClearSettings", tools, Cell(5, -kHalfOffset, kHalfWidth), table, "{debug_clear_settings}", true);
    AddMusicSwitch(tools, Cell(5, kHalfOffset, kHalfWidth), table, language);
    // One mirror on the element that holds all the plates, rather than on the frame, leaves the
    // ribbon and the close button outside it.
    toolsElement.GetObject().AddComponent<RightToLeftMirror>(language);

    // The panels hang from the root, not the frame, as they are larger than it: the log panel is
    // 980 by 1640 against 940 by 1220. Under the root they still disappear together with the
    // popup.
    setup.logScrollView = &AddLogPanel(root.GetTransform(), table, language, setup.logCloseButton);
    setup.cloudDataScrollView = &AddCloudDataPanel(root.GetTransform(), table, data.cloudData, setup.cloudDataCloseButton);

    // PopupDebug copies the setup, so every pointer has to be in place by now, those the two panel
    // builders wrote for their close buttons included.
    auto& popup = root.GetObject().AddComponent<PopupDebug>(setup);
    container.SetPopup(PopupKind::PopupDebug, popup);
    // Activating the root later runs PopupDebug::OnEnable, which fills the drop-down and connects
    // the buttons.
    root.GetObject().SetActive(false);
}

}  // namespace orchard
