/*
 * Builds the game-over popup: score and best score, a screenshot with share and ranking buttons
 * beside it, the free-coin claim and the restart button. BuildGameoverPopup starts from the shared
 * popup shell and adds the parts to its frame from top to bottom, collecting pointers to them in a
 * PopupGameover::Setup. The finished setup goes to the PopupGameover component on the shell's
 * root, which is then registered in the container and hidden. Parts that switch sides in
 * right-to-left languages carry their own RightToLeftMirror, so the rest of the frame keeps its
 * layout.
 */
#include "ui/scene/GameoverPopupBuilder.h"

#include "effects/TweenUI.h"
#include "effects/ZRotation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "settings/LocalizedString.h"
#include "settings/RightToLeftMirror.h"
#include "ui/PopupContainer.h"
#include "ui/PopupGameover.h"
#include "ui/scene/CoinClaimBuilder.h"
#include "ui/scene/PopupShell.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

constexpr engine::Color kScoreOutline{0.6f, 0.3f, 0.08f, 1.0f};
constexpr engine::Color kLight{1.0f, 1.0f, 1.0f, 0.85f};
constexpr engine::Vector4 kScreenshotBorder{44.0f, 44.0f, 44.0f, 44.0f};

constexpr float kFrameWidth = 940.0f;
constexpr float kFrameHeight = 1620.0f;
constexpr float kRestY = -20.0f;
// The screenshot's frame keeps the box's shape inside this space; the picture sits in its well.
constexpr float kShotWidth = 520.0f;
constexpr float kShotHeight = 660.0f;
// Taken off on each side, this leaves the picture 475 by 615 inside the 520 by 660 frame.
constexpr float kShotWell = 22.5f;
constexpr float kCaptionWidth = 300.0f;
// The vertical fit is tight here. The body ends at -470 - 660 = -1130, 20 above the claim. The
// claim's plate ends at -1300 and its line runs from -1306 to -1386, while the restart button's
// top edge is at -1620 + 60 + 160 = -1400. Moving or growing one of these means checking the
// others.
constexpr float kClaimTop = -1150.0f;

const engine::Vector2 kTop{0.5f, 1.0f};
const engine::Vector2 kLeft{0.0f, 0.5f};
const engine::Vector2 kRight{1.0f, 0.5f};

/// Rises from below the screen past its place and settles back, on unscaled time.
TweenUI::Script SlideIn() {
    TweenUI::Script script;
    // The second step starts where the first ends, at -20 + 50 = 30, so there is no jump between
    // them. The last position has to equal kRestY, the height the shell is built at, or the popup
    // would come to rest out of place.
    script.positions = {{0.3f, {0.0f, -2100.0f}, {0.0f, kRestY + 50.0f}}, {0.1f, {0.0f, kRestY + 50.0f}, {0.0f, kRestY}}};
    return script;
}

/// The best score on a plate: the crown and its label leading, the number at the far end, centred
/// in its place so that it keeps clear of the label on either side.
engine::Text& AddBest(engine::Transform& frame, const GoogleSheetTable* table, VariableLanguage& language) {
    engine::Image& plate = AddImage("Best", frame, Placement::At(kTop, {0.0f, -355.0f}, {520.0f, 84.0f}), UiSprite("ui/settings/row.png", kRowBorder));
    plate.SetRaycastTarget(false);
    engine::Transform& row = plate.GetTransform();
    AddImage("Crown", row, Placement::At(kLeft, {24.0f, 0.0f}, {64.0f, 64.0f}), UiSprite("ui/hud/icon_crown.png")).SetRaycastTarget(false);
    AddLabel("Label", row, {kLeft, kLeft, kLeft, {100.0f, 0.0f}, {190.0f, 76.0f}}, table, "{gameover_best}", 44.0f, kPopupInk)
        .SetAlignment(engine::Text::HorizontalAlignment::Left, engine::Text::VerticalAlignment::Middle);
    // The number's place covers 292 to 492 of the 520 wide plate and the label ends at 290, so
    // widening either makes them overlap.
    engine::Text& best = AddText("Value", row, Placement::At(kRight, {-28.0f, 0.0f}, {200.0f, 64.0f}), "0", 50.0f, kPopupInk);
    // Best fit lets a long score shrink into the fixed place instead of spilling over the label.
    best.SetBestFit(true, 24.0f);
    plate.GetObject().AddComponent<RightToLeftMirror>(language);
    return best;
}

/// A golden sticker beside the score, hidden until a game beats the best score.
engine::Object& AddNewBest(engine::Transform& frame, const GoogleSheetTable* table) {
    engine::Image& badge = AddImage("NewBest", frame, Placement::At(kTop, {300.0f, -112.0f}, {300.0f, 105.0f}), UiSprite("ui/gameover/new_best.png"));
    badge.SetRaycastTarget(false);
    // Positive angles turn anticlockwise, so the sticker leans clockwise, and its label, being a
    // child, leans with it.
    badge.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -10.0f});
    AddLabel("Label", badge.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0.0f, 8.0f}, {-84.0f, -34.0f}}, table, "{gameover_new_best}", 44.0f,
             engine::Color::White())
        .SetOutline(kScoreOutline, 4.0f);
    // Switched off on its own object, so showing the popup's root does not reveal the sticker; the
    // popup has to turn it on through the returned object.
    badge.GetObject().SetActive(false);
    return badge.GetObject();
}

}  // namespace

void BuildGameoverPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data) {
    const GoogleSheetTable* table = data.texts.Table("game");
    auto& language = *data.variables.Get<VariableLanguage>("Language");
    const PopupShell shell = AddPopupShell("PopupGameover", parent, {kFrameWidth, kFrameHeight}, kRestY);
    engine::RectTransform& root = *shell.root;
    engine::Transform& frame = *shell.frame;

    PopupGameover::Setup setup;
    setup.score = data.variables.Get<VariableInt>("Score");
    setup.cloudData = &data.cloudData;
    // The tween sits on the frame rather than the root, so the slide moves the panel while the
    // root, the object that is shown and hidden, stays put.
    setup.tween = &shell.frame->GetObject().AddComponent<TweenUI>(SlideIn());

    // The light turns behind the score, under everything else on the frame but the ribbon.
    engine::Image& light = AddImage("Light", frame, Placement::At(kTop, {0.0f, 55.0f}, {640.0f, 640.0f}), UiSprite("ui/gameover/light.png"), kLight);
    light.SetRaycastTarget(false);
    light.GetObject().AddComponent<ZRotation>();
    AddRibbonLabel(AddRibbon(frame), table, "{gameover_title}");

    AddLabel("ScoreLabel", frame, Placement::At(kTop, {0.0f, -122.0f}, {600.0f, 84.0f}), table, "{gameover_score}", 50.0f, kPopupInk);
    // Plain text rather than a label, since a number needs no entry in the table; the "0" stands
    // until the popup writes the score.
    setup.scoreText = &AddText("Score", frame, Placement::At(kTop, {0.0f, -190.0f}, {780.0f, 150.0f}), "0", 140.0f, engine::Color::White());
    setup.scoreText->SetBestFit(true, 60.0f);
    setup.scoreText->SetOutline(kScoreOutline, 7.0f);
    setup.bestText = &AddBest(frame, table, language);
    setup.newBest = &AddNewBest(frame, table);

    // The picture and the actions beside it; a right-to-left reader meets the picture first.
    engine::RectTransform& body = AddElement("Body", frame, Placement::At(kTop, {0.0f, -470.0f}, {860.0f, kShotHeight}));
    // The frame covers 20 to 540 of the 860 wide body and the actions take the last 300, from 560,
    // which leaves a gap of 20.
    engine::Image& shotFrame = AddImage("ScreenshotFrame", body.GetTransform(), Placement::At({0.0f, 1.0f}, {20.0f, 0.0f}, {kShotWidth, kShotHeight}),
                                        UiSprite("ui/gameover/screenshot_frame.png", kScreenshotBorder));
    shotFrame.SetRaycastTarget(false);
    setup.screenshotFrame = shotFrame.GetComponent<engine::RectTransform>();
    // Built without a sprite: the popup is given the image to put a screenshot in, and the frame's
    // rect to resize around it. Filling the frame, the image follows its size.
    setup.screenshotImage = &AddImage("Screenshot", shotFrame.GetTransform(), Placement::Fill(kShotWell), nullptr);
    setup.screenshotImage->SetRaycastTarget(false);
    engine::RectTransform& actions = AddElement("Actions", body.GetTransform(), {{1, 0}, {1, 1}, {1, 0.5f}, {0.0f, 0.0f}, {kCaptionWidth, 0.0f}});
    setup.shareButton = &AddRoundButton("Share", actions.GetTransform(), kTop, {0.0f, -70.0f}, "ui/settings/icon_share.png", table, "{gameover_share}", kCaptionWidth);
    setup.rankingButton =
        &AddRoundButton("Ranking", actions.GetTransform(), kTop, {0.0f, -350.0f}, "ui/hud/icon_ranking.png", table, "{gameover_ranking}", kCaptionWidth);
    body.GetObject().AddComponent<RightToLeftMirror>(language);

    // Only three texts are given, so freeMark stays null and this claim gets no "free" tag.
    setup.claim = &AddCoinClaim(frame, kClaimTop, data, {"{gameover_free_coins}", "{gameover_claims_left}", "{gameover_next_claim}"},
                                CoinClaimButton::Counter::CatchUp);
    setup.restartButton = &AddLabelButton("Restart", frame, Placement::At({0.5f, 0.0f}, {0.0f, 60.0f}, {540.0f, 160.0f}), "ui/common/button_green.png",
                                          table, "{gameover_restart}", kGreenOutline);

    setup.table = table;
    // These are passed as template names along with the table, not as looked-up words.
    setup.shareSubjectID = "{share_subject}";
    setup.shareTextID = "{share_text}";
    setup.shareUrlID = "{share_url}";
    // Added once all parts exist, because the setup is moved into the component and must not be
    // read afterwards.
    auto& popup = root.GetObject().AddComponent<PopupGameover>(std::move(setup));
    container.SetPopup(PopupKind::PopupGameover, popup);
    root.GetObject().SetActive(false);
}

}  // namespace orchard
