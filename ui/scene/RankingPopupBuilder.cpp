#include "ui/scene/RankingPopupBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "settings/LocalizedString.h"
#include "settings/RightToLeftMirror.h"
#include "ui/PopupContainer.h"
#include "ui/PopupRanking.h"
#include "ui/RankScrollView.h"
#include "ui/RankScrollViewItem.h"
#include "ui/RefreshCountdown.h"
#include "ui/scene/PopupShell.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

using Align = engine::Text::HorizontalAlignment;

constexpr float kFrameWidth = 940.0f;
constexpr float kFrameHeight = 1330.0f;
constexpr float kLineWidth = 780.0f;

// Down from the frame's top edge: the tabs on their line, the ten rows, the line with the
// player's heading and the countdown, and the player's own row.
constexpr float kTabsTop = 120.0f;
constexpr float kTabHeight = 100.0f;
constexpr float kTabLineHeight = 8.0f;
constexpr float kRowsTop = 245.0f;
constexpr float kRowPitch = 84.0f;
constexpr float kRowHeight = 76.0f;
constexpr float kCaptionsTop = kRowsTop + RankScrollView::kRows * kRowPitch + 4.0f;
constexpr float kCaptionHeight = 56.0f;
constexpr float kMyRowTop = kCaptionsTop + kCaptionHeight + 8.0f;

constexpr float kRowFont = 42.0f;
constexpr float kRowTextHeight = kRowHeight - 8.0f;

constexpr engine::Color kGoldRow{1.0f, 0.95f, 0.78f, 1.0f};
constexpr engine::Color kSilverRow{0.93f, 0.95f, 1.0f, 1.0f};
constexpr engine::Color kBronzeRow{1.0f, 0.9f, 0.82f, 1.0f};
constexpr engine::Color kSelectedTab{1.0f, 0.6f, 0.18f, 1.0f};
constexpr engine::Color kUnselectedTab{0.9f, 0.8f, 0.64f, 1.0f};
constexpr engine::Color kQuietInk{0.55f, 0.4f, 0.26f, 1.0f};
/// The tab's art has rounded top corners and stands on its straight bottom edge.
constexpr engine::Vector4 kTabBorder{40.0f, 0.0f, 40.0f, 40.0f};

const engine::Vector2 kTop{0.5f, 1.0f};
const engine::Vector2 kLeft{0.0f, 0.5f};
const engine::Vector2 kRight{1.0f, 0.5f};

/// A piece of a line `start` from its left edge; the line's `RightToLeftMirror` counts it from
/// the right for a right-to-left reader.
Placement InLine(float start, engine::Vector2 size) { return Placement::At(kLeft, {start, 0.0f}, size); }

// The pieces of a row; the medals stand where the rank's number would.
const Placement kRankPlace = InLine(14.0f, {90.0f, kRowTextHeight});
const Placement kMedalPlace = InLine(22.0f, {74.0f, 74.0f});
const Placement kPicturePlace = InLine(118.0f, {64.0f, 64.0f});
const Placement kNamePlace = InLine(198.0f, {340.0f, kRowTextHeight});
const Placement kScorePlace = InLine(548.0f, {212.0f, kRowTextHeight});

engine::Image& AddMedal(const char* name, engine::Transform& row, const char* picture) {
    engine::Image& medal = AddImage(name, row, kMedalPlace, UiSprite(picture));
    medal.SetRaycastTarget(false);
    return medal;
}

engine::Text& AddRowText(const char* name, engine::Transform& row, const Placement& place, float fontSize) {
    engine::Text& text = AddText(name, row, place, {}, fontSize, kPopupInk);
    text.SetBestFit(true, fontSize * 0.55f);
    return text;
}

/// A row of a page on its plate: place, picture, name and score, read from the reader's side.
engine::Object& AddRankRow(const char* name, engine::Transform& parent, const Placement& place, std::shared_ptr<const engine::Sprite> plate,
                           engine::Color tint, VariableLanguage& language) {
    engine::Image& row = AddImage(name, parent, place, std::move(plate), tint);
    row.SetRaycastTarget(false);
    engine::Transform& at = row.GetTransform();
    RankScrollViewItem::Parts parts;
    parts.rank = &AddRowText("Rank", at, kRankPlace, 46.0f);
    parts.goldMedal = &AddMedal("GoldMedal", at, "ui/ranking/medal_gold.png");
    parts.silverMedal = &AddMedal("SilverMedal", at, "ui/ranking/medal_silver.png");
    parts.bronzeMedal = &AddMedal("BronzeMedal", at, "ui/ranking/medal_bronze.png");
    parts.picture = &AddImage("Picture", at, kPicturePlace, nullptr);
    parts.picture->SetRaycastTarget(false);
    parts.nickname = &AddRowText("Name", at, kNamePlace, kRowFont);
    parts.score = &AddRowText("Score", at, kScorePlace, kRowFont);
    row.GetObject().AddComponent<RightToLeftMirror>(language);
    row.GetObject().AddComponent<RankScrollViewItem>(parts);
    return row.GetObject();
}

/// The template of the rows of one place: its plate in its own tint.
engine::Prefab RowTemplate(engine::Color tint, VariableLanguage& language) {
    return {"RankItem", [tint, &language](engine::Transform* parent) {
                return &AddRankRow("RankItem", *parent, Placement::At(kTop, {}, {kLineWidth, kRowHeight}),
                                   UiSprite("ui/settings/row.png", kRowBorder), tint, language);
            }};
}

/// One look of a tab: selected, bright with white words, or not, quieter, the one to press.
engine::Button& AddTab(const char* name, engine::Transform& tabs, engine::Vector2 side, bool selected, const GoogleSheetTable* table,
                       const char* caption) {
    const Placement place = Placement::At(side, {}, {kLineWidth * 0.5f - 6.0f, kTabHeight});
    engine::Image& tab = AddImage(name, tabs, place, UiSprite("ui/popup/tab.png", kTabBorder), selected ? kSelectedTab : kUnselectedTab);
    engine::Text& label =
        AddLabel("Label", tab.GetTransform(), Placement::Fill(14.0f), table, caption, 48.0f, selected ? engine::Color::White() : kQuietInk);
    if (selected) label.SetOutline(kOrangeOutline, 3.0f);
    return tab.GetObject().AddComponent<engine::Button>();
}

/// One board's page: its rows, what stands in for them on an empty board, the countdown to its
/// next refresh and the player's own row.
RankScrollView& AddPage(const char* name, engine::Transform& frame, LeaderboardUpdateCycle span, VariableString& timeLeft, DesignerData& data) {
    const GoogleSheetTable* table = data.texts.Table("game");
    auto& language = *data.variables.Get<VariableLanguage>("Language");
    engine::Transform& page = AddElement(name, frame, Placement::Fill()).GetTransform();

    RankScrollView::Setup setup;
    setup.span = span;
    setup.content = &AddElement("Rows", page, Placement::At(kTop, {0.0f, -kRowsTop}, {kLineWidth, RankScrollView::kRows * kRowPitch})).GetTransform();
    setup.rowPitch = kRowPitch;
    setup.rankItemGold = RowTemplate(kGoldRow, language);
    setup.rankItemSilver = RowTemplate(kSilverRow, language);
    setup.rankItemBronze = RowTemplate(kBronzeRow, language);
    setup.rankItemNormal = RowTemplate(engine::Color::White(), language);
    setup.noScores = &AddLabel("NoScores", page, Placement::At(kTop, {0.0f, -kRowsTop - 2.0f * kRowPitch}, {kLineWidth, 120.0f}), table,
                               "{ranking_no_scores}", 48.0f, kQuietInk)
                          .GetObject();

    engine::RectTransform& captions = AddElement("Captions", page, Placement::At(kTop, {0.0f, -kCaptionsTop}, {kLineWidth, kCaptionHeight}));
    engine::Transform& line = captions.GetTransform();
    AddLabel("MyRankLabel", line, InLine(14.0f, {360.0f, kCaptionHeight}), table, "{ranking_my_rank}", 40.0f, kPopupInk)
        .SetAlignment(Align::Left, engine::Text::VerticalAlignment::Middle);
    engine::Text& countdown =
        AddLabel("NextRefresh", line, Placement::At(kRight, {-14.0f, 0.0f}, {390.0f, kCaptionHeight}), table, {}, 36.0f, kQuietInk);
    countdown.SetAlignment(Align::Right, engine::Text::VerticalAlignment::Middle);
    countdown.GetObject().AddComponent<RefreshCountdown>(timeLeft, *countdown.GetComponent<LocalizedString>(), table, "{ranking_refresh}");
    captions.GetObject().AddComponent<RightToLeftMirror>(language);

    engine::Object& mine = AddRankRow("MyRank", page, Placement::At(kTop, {0.0f, -kMyRowTop}, {kLineWidth, kRowHeight + 8.0f}),
                                      UiSprite("ui/settings/dropdown_row_selected.png", {32.0f, 32.0f, 32.0f, 32.0f}), engine::Color::White(), language);
    setup.myRankItem = mine.GetComponent<RankScrollViewItem>();
    return page.GetObject().AddComponent<RankScrollView>(std::move(setup));
}

}  // namespace

void BuildRankingPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data) {
    const GoogleSheetTable* table = data.texts.Table("game");
    auto& language = *data.variables.Get<VariableLanguage>("Language");
    const PopupShell shell = AddPopupShell("PopupRanking", parent, {kFrameWidth, kFrameHeight});
    engine::Transform& frame = *shell.frame;

    PopupRanking::Setup setup;
    // The tabs stand on the line in the selected tab's colour; a right-to-left reader meets the
    // daily board first on the right.
    AddImage("TabLine", frame, Placement::At(kTop, {0.0f, -kTabsTop - kTabHeight}, {kLineWidth, kTabLineHeight}), UiSprite("ui/common/white.png"),
             kSelectedTab)
        .SetRaycastTarget(false);
    engine::RectTransform& tabs = AddElement("Tabs", frame, Placement::At(kTop, {0.0f, -kTabsTop}, {kLineWidth, kTabHeight}));
    setup.dailyButton = &AddTab("DailyTab", tabs.GetTransform(), kLeft, true, table, "{ranking_daily}");
    setup.dailyButtonInactive = &AddTab("DailyTabInactive", tabs.GetTransform(), kLeft, false, table, "{ranking_daily}");
    setup.allTimeButton = &AddTab("AllTimeTab", tabs.GetTransform(), kRight, true, table, "{ranking_all_time}");
    setup.allTimeButtonInactive = &AddTab("AllTimeTabInactive", tabs.GetTransform(), kRight, false, table, "{ranking_all_time}");
    tabs.GetObject().AddComponent<RightToLeftMirror>(language);

    setup.tabPages = {&AddPage("DailyPage", frame, LeaderboardUpdateCycle::Daily, *data.variables.Get<VariableString>("DailyRefreshTimeText"), data),
                      &AddPage("AllTimePage", frame, LeaderboardUpdateCycle::AllTime, *data.variables.Get<VariableString>("AllTimeRefreshTimeText"), data)};
    // The daily board is the one shown until a tab is pressed.
    setup.dailyButtonInactive->GetObject().SetActive(false);
    setup.allTimeButton->GetObject().SetActive(false);
    setup.tabPages[1]->GetObject().SetActive(false);

    AddRibbonLabel(AddRibbon(frame), table, "{ranking_title}");
    setup.closeButton = &AddCloseButton(frame);
    auto& popup = shell.root->GetObject().AddComponent<PopupRanking>(std::move(setup));
    container.SetPopup(PopupKind::PopupRanking, popup);
    shell.root->GetObject().SetActive(false);
}

}  // namespace orchard
