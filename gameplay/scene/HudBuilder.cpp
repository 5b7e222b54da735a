#include "gameplay/scene/HudBuilder.h"

#include <cmath>
#include <numbers>

#include "effects/TweenUI.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "gameplay/AimHint.h"
#include "gameplay/CatHitArea.h"
#include "gameplay/CoinCounter.h"
#include "gameplay/DesignerData.h"
#include "gameplay/FruitKind.h"
#include "gameplay/HudBottomRow.h"
#include "gameplay/InGame.h"
#include "layout/SafeArea.h"
#include "ui/BackKey.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

constexpr engine::Color kScoreColor{0.36f, 0.2f, 0.09f, 1.0f};
constexpr engine::Color kBestColor{0.62f, 0.38f, 0.12f, 1.0f};
// The bands above and below the box hold at least this much on every screen (the camera keeps
// them clear), so the panels are sized to fit inside.
constexpr float kMargin = 24.0f;
constexpr float kTopRowHeight = 170.0f;
constexpr float kBottomRowHeight = 230.0f;
constexpr float kRoundButton = 150.0f;
constexpr float kIcon = 92.0f;
constexpr float kRingSide = 236.0f;
// The slots' centres run along the middle of the ring picture's cream band.
constexpr float kRingSlotRadius = 86.0f;
// Twelve kinds growing from the smallest to the largest side, at least the gap apart, just fill
// the band's 540-unit middle line; larger slots would touch.
constexpr float kSmallestSlot = 28.0f;
constexpr float kLargestSlot = 50.0f;
constexpr float kRingSlotGap = 4.0f;
// The arrows between kinds sit inside the band, pointing the way the kinds grow.
constexpr float kRingArrowRadius = 54.0f;
constexpr engine::Vector2 kRingArrowSize{15.0f, 20.0f};
// The bottom row's buttons stand this far apart, and the outer ones this far in from the edge.
constexpr float kRowSpacing = 24.0f;
constexpr float kRowEdgeInset = kMargin + 10.0f;
// The coin counter spans the shop button's foot, no wider than the gap to the next button.
constexpr float kCoinPillWidth = 184.0f;
constexpr float kCoinPillHeight = 64.0f;
constexpr float kCoinIcon = 76.0f;

// The first game's hint sits over the box's upper middle, clear of the deadline.
constexpr float kAimHintRaise = 120.0f;
constexpr float kAimHintWidth = 680.0f;
constexpr float kAimHintHeight = 380.0f;
constexpr float kHintArrowsSide = 220.0f;
constexpr float kHintHandSide = 170.0f;
constexpr float kHintTextHeight = 120.0f;

const engine::Vector2 kTopLeft{0.0f, 1.0f};
const engine::Vector2 kTopRight{1.0f, 1.0f};
const engine::Vector2 kBottom{0.5f, 0.0f};

engine::RectTransform* LayoutOf(engine::Button& button) { return button.GetComponent<engine::RectTransform>(); }

/// The kind's body with its resting face and glasses on top, as the ring and the preview show
/// fruit; the face and the glasses cover the part of the body their pictures are cut to.
FruitDisplay AddFruitPicture(const char* name, engine::Transform& parent, const Placement& placement, engine::Rect faceArea) {
    engine::Image& body = AddImage(name, parent, placement, nullptr);
    body.SetRaycastTarget(false);
    const Placement onFace{{faceArea.x, faceArea.y}, {faceArea.x + faceArea.width, faceArea.y + faceArea.height}, {0.5f, 0.5f}, {}, {}};
    engine::Image& face = AddImage("Face", body.GetTransform(), onFace, nullptr);
    face.SetRaycastTarget(false);
    engine::Image& glasses = AddImage("Glasses", body.GetTransform(), onFace, nullptr);
    glasses.SetRaycastTarget(false);
    glasses.GetObject().SetActive(false);
    return {&body, &face, &glasses};
}

struct RingSlot {
    float angle = 0.0f;  // radians, anticlockwise from the right
    float side = 0.0f;
};

/// Every kind on the ring, clockwise from the top and growing with the kind as the fruits do.
/// Neighbours are spaced by their sizes, so that each pair is at least the gap apart along its
/// chord, and the room left over is shared evenly between the gaps; the gap from the last kind
/// back to the first, where nothing grows, is centred on the top.
std::vector<RingSlot> LayOutRing(int kinds) {
    std::vector<RingSlot> slots(static_cast<std::size_t>(kinds));
    for (int kind = 0; kind < kinds; ++kind) {
        const float t = static_cast<float>(kind) / static_cast<float>(kinds - 1);
        slots[static_cast<std::size_t>(kind)].side = kSmallestSlot + (kLargestSlot - kSmallestSlot) * t;
    }
    std::vector<float> gaps(slots.size());
    float needed = 0.0f;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const float apart = (slots[i].side + slots[(i + 1) % slots.size()].side) * 0.5f + kRingSlotGap;
        gaps[i] = 2.0f * std::asin(apart / (2.0f * kRingSlotRadius));
        needed += gaps[i];
    }
    const float spare = (2.0f * std::numbers::pi_v<float> - needed) / static_cast<float>(slots.size());
    for (float& gap : gaps) gap += spare;
    float angle = std::numbers::pi_v<float> * 0.5f - gaps.back() * 0.5f;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].angle = angle;
        angle -= gaps[i];
    }
    return slots;
}

engine::Vector2 OnRing(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

std::vector<FruitDisplay> AddRing(engine::Transform& parent, engine::Rect faceArea) {
    // The ring catches touches over its whole square: a tap on it is a tap on the interface.
    engine::Image& ring = AddImage("EvolutionRing", parent, Placement::At(kBottom, {0.0f, 0.0f}, {kRingSide, kRingSide}),
                                   UiSprite("ui/hud/evolution_ring.png"));
    constexpr int kinds = static_cast<int>(FruitKind::Twelve) + 1;
    const std::vector<RingSlot> slots = LayOutRing(kinds);
    // Beside the ring rather than on it, so that its children are its slots, kind by kind.
    engine::RectTransform& arrows = AddElement("EvolutionArrows", parent, Placement::At(kBottom, {0.0f, 0.0f}, {kRingSide, kRingSide}));
    const auto arrowSprite = UiSprite("ui/hud/evolution_arrow.png");
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        const float between = (slots[i].angle + slots[i + 1].angle) * 0.5f;
        engine::Image& arrow = AddImage("Arrow", arrows.GetTransform(), Placement::At({0.5f, 0.5f}, OnRing(kRingArrowRadius, between), kRingArrowSize),
                                        arrowSprite);
        arrow.SetRaycastTarget(false);
        // The picture points right, the way the kinds grow at the top; elsewhere it turns with the ring.
        arrow.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, between * 180.0f / std::numbers::pi_v<float> - 90.0f});
    }
    std::vector<FruitDisplay> displays;
    for (const RingSlot& slot : slots) {
        displays.push_back(AddFruitPicture("Slot", ring.GetTransform(),
                                           Placement::At({0.5f, 0.5f}, OnRing(kRingSlotRadius, slot.angle), {slot.side, slot.side}), faceArea));
    }
    return displays;
}

/// The coin balance on a pill across the foot of the shop button, which bounces it with the
/// button; its coin, at the pill's left end, is where flying coins land.
engine::RectTransform& AddCoinCounter(engine::Transform& shopButton, VariableInt* shownBalance) {
    engine::Image& pill = AddImage("CoinCounter", shopButton, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 6.0f}, {kCoinPillWidth, kCoinPillHeight}},
                                   UiSprite("ui/hud/coin_pill.png", {32, 32, 32, 32}));
    pill.SetRaycastTarget(false);
    engine::Image& coin = AddImage("CoinIcon", pill.GetTransform(), Placement::At({0.0f, 0.5f}, {-12.0f, 0.0f}, {kCoinIcon, kCoinIcon}),
                                   UiSprite("ui/common/coin.png"));
    coin.SetRaycastTarget(false);
    const float textLeft = kCoinIcon - 12.0f;
    engine::Text& balance = AddText("CoinBalance", pill.GetTransform(), {{0, 0}, {1, 1}, {0, 0.5f}, {textLeft, 1.0f}, {-textLeft - 14.0f, -14.0f}}, "0",
                                    38.0f, kScoreColor);
    balance.SetBestFit(true, 18.0f);
    if (shownBalance) pill.GetObject().AddComponent<CoinCounter>(balance, *shownBalance);
    return *coin.GetComponent<engine::RectTransform>();
}

/// How to aim and drop, over the upper middle of the box, which is empty in a first game; none of
/// it catches touches, so a finger on it aims as anywhere in the box.
void AddAimHint(engine::Transform& root, DesignerData& data) {
    engine::RectTransform& hint = AddElement("AimHint", root, Placement::At({0.5f, 0.5f}, {0.0f, kAimHintRaise}, {kAimHintWidth, kAimHintHeight}));
    engine::Image& arrows = AddImage("HintArrows", hint.GetTransform(), Placement::At({0.5f, 1.0f}, {0.0f, 0.0f}, {kHintArrowsSide, kHintArrowsSide}),
                                     UiSprite("ui/hud/hint_arrows.png"));
    arrows.SetRaycastTarget(false);
    // The fingertip, near the top middle of its picture, rests on the arrows' middle.
    engine::Image& hand = AddImage("HintHand", hint.GetTransform(),
                                   Placement::At({0.5f, 1.0f}, {0.0f, -kHintArrowsSide * 0.5f + kHintHandSide * 0.1f}, {kHintHandSide, kHintHandSide}),
                                   UiSprite("ui/hud/hint_hand.png"));
    hand.SetRaycastTarget(false);
    engine::Text& words = AddLabel("HintText", hint.GetTransform(), {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0.0f, kHintTextHeight}},
                                   data.texts.Table("game"), "{hint_aim}", 60.0f, kHintColor);
    words.SetOutline(kHintOutline, 4.0f);
    hint.GetObject().AddComponent<AimHint>(hand.GetTransform(), *data.variables.Get<VariableBool>("AimHintSeen"), kAimHintWidth);
}

TweenUI::Script BounceScript() {
    TweenUI::Script script;
    script.scaleDuration = 0.3f;
    script.scaleX = engine::Curve::Linear({{0.0f, 1.0f}, {0.4f, 1.25f}, {1.0f, 1.0f}});
    script.scaleY = engine::Curve::Linear({{0.0f, 1.0f}, {0.4f, 1.25f}, {1.0f, 1.0f}});
    script.scaleZ = engine::Curve::Linear({{0.0f, 1.0f}, {1.0f, 1.0f}});
    return script;
}

}  // namespace

InGame& BuildHud(DesignerData& data, float (*bannerBand)(), engine::Transform& cat) {
    engine::Canvas& canvas = AddCanvas("HUD", 0);
    engine::RectTransform& safe = AddElement("SafeArea", canvas.GetTransform(), Placement::Fill());
    safe.GetObject().AddComponent<SafeArea>(bannerBand);
    engine::Transform& root = safe.GetTransform();

    InGame::Setup setup;
    setup.cloudData = &data.cloudData;
    setup.score = data.variables.Get<VariableInt>("Score");
    setup.coin = data.variables.Get<VariableInt>("Coin");
    setup.coinPrev = data.variables.Get<VariableInt>("CoinPrev");

    // Score and best score.
    engine::Image& scorePanel = AddImage("ScorePanel", root, Placement::At(kTopLeft, {kMargin, -kMargin}, {340.0f, kTopRowHeight}),
                                         UiSprite("ui/hud/score_panel.png", {56, 56, 56, 56}));
    engine::Transform& score = scorePanel.GetTransform();
    AddImage("Crown", score, Placement::At({0.0f, 1.0f}, {30.0f, -22.0f}, {60.0f, 46.0f}), UiSprite("ui/hud/icon_crown.png")).SetRaycastTarget(false);
    setup.maxScoreText = &AddText("MaxScore", score, {{0, 1}, {1, 1}, {0, 1}, {100.0f, -16.0f}, {-120.0f, 56.0f}}, "0", 44.0f, kBestColor);
    setup.maxScoreText->SetAlignment(engine::Text::HorizontalAlignment::Left, engine::Text::VerticalAlignment::Middle);
    setup.scoreText = &AddText("Score", score, {{0, 0}, {1, 0}, {0.5f, 0}, {0.0f, 18.0f}, {-40.0f, 92.0f}}, "0", 84.0f, kScoreColor);
    setup.scoreText->SetBestFit(true, 40.0f);

    // The next fruit, with a light that breathes behind it, and the settings.
    setup.settingsButton = &AddIconButton("SettingsButton", root, Placement::At(kTopRight, {-kMargin, -kMargin}, {130.0f, 130.0f}),
                                          "ui/common/button_round.png", "ui/hud/icon_settings.png", 80.0f);
    canvas.GetObject().AddComponent<BackKey>(*setup.settingsButton);
    engine::RectTransform& nextSlot = AddElement("NextSlot", root, Placement::At(kTopRight, {-kMargin - 130.0f - 30.0f, -kMargin}, {kTopRowHeight, kTopRowHeight}));
    engine::Image& light = AddImage("HangerLight", nextSlot.GetTransform(), Placement::Fill(), UiSprite("ui/hud/hanger_light.png"));
    light.SetRaycastTarget(false);
    setup.hangerLight = light.GetComponent<engine::RectTransform>();
    // The bubble catches touches: a tap on the next fruit is a tap on the interface.
    AddImage("NextBubble", nextSlot.GetTransform(), Placement::Fill(), UiSprite("ui/hud/next_bubble.png"));
    const FruitDisplay next = AddFruitPicture("Next", nextSlot.GetTransform(), Placement::Fill(28.0f), data.fruits.FaceArea());
    setup.next = next;

    // The bottom row: two buttons a side of the ring with the debug tools, the fuller side
    // reaching from the ring to the screen's edge; `HudBottomRow` places what is shown.
    const float bottomY = kMargin + (kBottomRowHeight - kRoundButton) * 0.5f;
    const auto rowButton = [&](const char* name, const char* icon) {
        return &AddIconButton(name, root, Placement::At(kBottom, {0.0f, bottomY}, {kRoundButton, kRoundButton}), "ui/common/button_round.png", icon, kIcon);
    };
    HudBottomRow::Setup row;
    row.pitch = kRoundButton + kRowSpacing;
    row.sideMiddle = kReferenceResolution.x * 0.5f - kRowEdgeInset - (kRoundButton + row.pitch) * 0.5f;
    setup.rankingButton = rowButton("RankingButton", "ui/hud/icon_ranking.png");
    setup.skinShopButton = rowButton("SkinShopButton", "ui/hud/icon_skin.png");
    engine::RectTransform& ringSlot = AddElement("Ring", root, Placement::At(kBottom, {0.0f, kMargin - 6.0f}, {kRingSide, kRingSide}));
    setup.displays = AddRing(ringSlot.GetTransform(), data.fruits.FaceArea());
    setup.shopButton = rowButton("ShopButton", "ui/hud/icon_shop.png");
    setup.tween = &setup.shopButton->GetObject().AddComponent<TweenUI>(BounceScript());
    setup.coinIcon = &AddCoinCounter(setup.shopButton->GetTransform(), setup.coinPrev);
    engine::Image& redDot = AddImage("RedDot", setup.shopButton->GetTransform(), Placement::At(kTopRight, {6.0f, 6.0f}, {52.0f, 52.0f}),
                                     UiSprite("ui/common/badge_red_dot.png"));
    redDot.SetRaycastTarget(false);
    redDot.GetObject().SetActive(false);
    setup.redDot = redDot.GetComponent<engine::RectTransform>();
    row.left = {LayoutOf(*setup.skinShopButton), LayoutOf(*setup.rankingButton)};
    row.right = {LayoutOf(*setup.shopButton)};
#if ORCHARD_DEVELOPMENT
    setup.debugButton = rowButton("DebugButton", "ui/hud/icon_debug.png");
    row.right.push_back(LayoutOf(*setup.debugButton));
#endif
    AddElement("BottomRow", root, Placement::Fill()).GetObject().AddComponent<HudBottomRow>(std::move(row));

    AddAimHint(root, data);
    engine::Image& catArea = AddImage("CatHitArea", canvas.GetTransform(), {{0, 0}, {0, 0}, {0, 0}, {}, {}}, nullptr);
    catArea.GetObject().AddComponent<CatHitArea>(cat, canvas, catArea);

    return engine::GetScenes().CreateObject("InGame", &root).AddComponent<InGame>(std::move(setup));
}

}  // namespace orchard
