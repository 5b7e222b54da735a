/*
 * Builds a popup's free-coin claim: a plate with a coin, a caption, a video icon and a badge, and
 * two lines of text under it. AddCoinClaim creates the pieces, gathers pointers to the ones the
 * claim works with in a CoinClaimButton::Setup, and hands that to the CoinClaimButton it adds to
 * the plate's own object. The wording is looked up in the "game" table, while the count and time
 * of past claims come from two designer variables. The pictures and caption hang from the plate,
 * but the two lines hang from the frame.
 */
#include "ui/scene/CoinClaimBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "settings/LocalizedString.h"
#include "settings/RightToLeftMirror.h"
#include "ui/scene/PopupShell.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

constexpr engine::Color kClaimOutline{0.22f, 0.1f, 0.45f, 1.0f};
constexpr engine::Color kFreeOutline{0.55f, 0.3f, 0.0f, 1.0f};
constexpr engine::Vector4 kPlateBorder{60.0f, 60.0f, 60.0f, 60.0f};
constexpr float kClaimWidth = 720.0f;
constexpr float kClaimHeight = 150.0f;
constexpr float kLineGap = 6.0f;
constexpr float kLineHeight = 80.0f;

const engine::Vector2 kTop{0.5f, 1.0f};
const engine::Vector2 kLeft{0.0f, 0.5f};
const engine::Vector2 kRight{1.0f, 0.5f};

/// A line under the button, filled in by the claim.
LocalizedString& AddClaimLine(const char* name, engine::Transform& frame, float top, const GoogleSheetTable* table) {
    engine::Text& line = AddLabel(name, frame, Placement::At(kTop, {0.0f, top}, {kClaimWidth, kLineHeight}), table, {}, 44.0f, kPopupInk);
    // Relies on AddLabel having put a LocalizedString on the same object as the text.
    return *line.GetComponent<LocalizedString>();
}

/// A golden tag over the button's near corner, saying the claim costs nothing.
engine::Object& AddFreeMark(engine::Transform& face, const GoogleSheetTable* table, const char* words) {
    engine::Image& tag = AddImage("FreeMark", face, Placement::At({0.0f, 1.0f}, {-30.0f, 30.0f}, {190.0f, 78.0f}), UiSprite("ui/gameover/new_best.png"));
    tag.SetRaycastTarget(false);
    tag.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 8.0f});
    // As a child of the tag the label tilts with it. Its box is 60 narrower and 26 less tall than
    // the tag: 130 by 52.
    AddLabel("Label", tag.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0.0f, 6.0f}, {-60.0f, -26.0f}}, table, words, 36.0f, engine::Color::White())
        .SetOutline(kFreeOutline, 3.0f);
    return tag.GetObject();
}

}  // namespace

CoinClaimButton& AddCoinClaim(engine::Transform& frame, float top, DesignerData& data, const CoinClaimTexts& texts, CoinClaimButton::Counter counter) {
    const GoogleSheetTable* table = data.texts.Table("game");
    auto& language = *data.variables.Get<VariableLanguage>("Language");
    engine::Image& plate = AddImage("CoinReward", frame, Placement::At(kTop, {0.0f, top}, {kClaimWidth, kClaimHeight}),
                                    UiSprite("ui/gameover/button_claim.png", kPlateBorder));
    engine::Transform& face = plate.GetTransform();
    AddImage("Coin", face, Placement::At(kLeft, {40.0f, 6.0f}, {104.0f, 104.0f}), UiSprite("ui/common/coin.png")).SetRaycastTarget(false);
    // The caption gives up 170 at each end, leaving 380 of the 720. The coin reaches 144 in from
    // the left and the video icon 140 from the right, so neither meets the words.
    AddLabel("Label", face, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0.0f, 8.0f}, {-2.0f * 170.0f, -50.0f}}, table, texts.caption, 66.0f, engine::Color::White())
        .SetOutline(kClaimOutline, 4.0f);
    AddImage("Video", face, Placement::At(kRight, {-44.0f, 6.0f}, {96.0f, 96.0f}), UiSprite("ui/gameover/icon_video.png")).SetRaycastTarget(false);
    engine::Image& dot = AddImage("RedDot", face, Placement::At({1.0f, 1.0f}, {14.0f, 18.0f}, {72.0f, 72.0f}), UiSprite("ui/common/badge_red_dot.png"));
    dot.SetRaycastTarget(false);

    CoinClaimButton::Setup setup;
    setup.button = &plate.GetObject().AddComponent<engine::Button>();
    setup.redDot = &dot.GetObject();
    // Without a freeMark text no tag is built and the setup's field keeps its default.
    if (texts.freeMark) setup.freeMark = &AddFreeMark(face, table, texts.freeMark);
    plate.GetObject().AddComponent<RightToLeftMirror>(language);
    // Both lines get this same place, so they would overlap if shown together. For a top of -1150
    // it is -1150 - 150 - 6 = -1306.
    const float lineTop = top - kClaimHeight - kLineGap;
    setup.claimsLeftText = &AddClaimLine("ClaimsLeft", frame, lineTop, table);
    setup.rewardTimeText = &AddClaimLine("RewardTime", frame, lineTop, table);
    setup.table = table;
    setup.claimsLeftTemplate = texts.claimsLeft;
    setup.nextClaimTemplate = texts.nextClaim;
    setup.language = &language;
    setup.counter = counter;
    const CoinRewardWindow claims(*data.variables.Get<VariableInt>("CoinRewardCount"), *data.variables.Get<VariableLong>("CoinRewardTime"));
    // The setup is moved from here, so every field has to be filled before this line and none read
    // after it.
    return plate.GetObject().AddComponent<CoinClaimButton>(std::move(setup), claims);
}

}  // namespace orchard
