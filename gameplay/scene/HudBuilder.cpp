#include "gameplay/scene/HudBuilder.h"

#include <cmath>

#include "effects/TweenUI.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "gameplay/CoinCounter.h"
#include "gameplay/DesignerData.h"
#include "gameplay/FruitKind.h"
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
constexpr float kRingSlotRadius = 86.0f;
constexpr float kSmallestSlot = 30.0f;
constexpr float kLargestSlot = 58.0f;
// The coin counter spans the shop button's foot, no wider than the gap to the next button.
constexpr float kCoinPillWidth = 184.0f;
constexpr float kCoinPillHeight = 64.0f;
constexpr float kCoinIcon = 76.0f;

const engine::Vector2 kTopLeft{0.0f, 1.0f};
const engine::Vector2 kTopRight{1.0f, 1.0f};
const engine::Vector2 kBottomLeft{0.0f, 0.0f};
const engine::Vector2 kBottomRight{1.0f, 0.0f};
const engine::Vector2 kBottom{0.5f, 0.0f};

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

std::vector<FruitDisplay> AddRing(engine::Transform& parent, engine::Rect faceArea) {
    engine::Image& ring = AddImage("EvolutionRing", parent, Placement::At(kBottom, {0.0f, 0.0f}, {kRingSide, kRingSide}),
                                   UiSprite("ui/hud/evolution_ring.png"));
    ring.SetRaycastTarget(false);
    std::vector<FruitDisplay> displays;
    constexpr int kinds = static_cast<int>(FruitKind::Twelve) + 1;
    for (int kind = 0; kind < kinds; ++kind) {
        // Clockwise from the top, growing with the kind as the fruits do.
        const float angle = 3.14159265f * 0.5f - 2.0f * 3.14159265f * static_cast<float>(kind) / kinds;
        const float t = static_cast<float>(kind) / (kinds - 1);
        const float side = kSmallestSlot + (kLargestSlot - kSmallestSlot) * t;
        const engine::Vector2 at{kRingSlotRadius * std::cos(angle), kRingSlotRadius * std::sin(angle)};
        displays.push_back(AddFruitPicture("Slot", ring.GetTransform(), Placement::At({0.5f, 0.5f}, at, {side, side}), faceArea));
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

TweenUI::Script BounceScript() {
    TweenUI::Script script;
    script.scaleDuration = 0.3f;
    script.scaleX = engine::Curve::Linear({{0.0f, 1.0f}, {0.4f, 1.25f}, {1.0f, 1.0f}});
    script.scaleY = engine::Curve::Linear({{0.0f, 1.0f}, {0.4f, 1.25f}, {1.0f, 1.0f}});
    script.scaleZ = engine::Curve::Linear({{0.0f, 1.0f}, {1.0f, 1.0f}});
    return script;
}

}  // namespace

InGame& BuildHud(DesignerData& data, float (*bannerBand)()) {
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
    AddImage("NextBubble", nextSlot.GetTransform(), Placement::Fill(), UiSprite("ui/hud/next_bubble.png")).SetRaycastTarget(false);
    const FruitDisplay next = AddFruitPicture("Next", nextSlot.GetTransform(), Placement::Fill(28.0f), data.fruits.FaceArea());
    setup.next = next;

    // The bottom row.
    const float bottomY = kMargin + (kBottomRowHeight - kRoundButton) * 0.5f;
    setup.rankingButton = &AddIconButton("RankingButton", root, Placement::At(kBottomLeft, {kMargin + 10.0f, bottomY}, {kRoundButton, kRoundButton}),
                                         "ui/common/button_round.png", "ui/hud/icon_ranking.png", kIcon);
    setup.skinShopButton = &AddIconButton("SkinShopButton", root,
                                          Placement::At(kBottomLeft, {kMargin + 10.0f + kRoundButton + 24.0f, bottomY}, {kRoundButton, kRoundButton}),
                                          "ui/common/button_round.png", "ui/hud/icon_skin.png", kIcon);
    engine::RectTransform& ringSlot = AddElement("Ring", root, Placement::At(kBottom, {0.0f, kMargin - 6.0f}, {kRingSide, kRingSide}));
    setup.displays = AddRing(ringSlot.GetTransform(), data.fruits.FaceArea());
    setup.shopButton = &AddIconButton("ShopButton", root, Placement::At(kBottomRight, {-kMargin - 10.0f - kRoundButton - 24.0f, bottomY}, {kRoundButton, kRoundButton}),
                                      "ui/common/button_round.png", "ui/hud/icon_shop.png", kIcon);
    setup.tween = &setup.shopButton->GetObject().AddComponent<TweenUI>(BounceScript());
    setup.coinIcon = &AddCoinCounter(setup.shopButton->GetTransform(), setup.coinPrev);
    engine::Image& redDot = AddImage("RedDot", setup.shopButton->GetTransform(), Placement::At(kTopRight, {6.0f, 6.0f}, {52.0f, 52.0f}),
                                     UiSprite("ui/common/badge_red_dot.png"));
    redDot.SetRaycastTarget(false);
    redDot.GetObject().SetActive(false);
    setup.redDot = redDot.GetComponent<engine::RectTransform>();
#if ORCHARD_DEVELOPMENT
    setup.debugButton = &AddIconButton("DebugButton", root, Placement::At(kBottomRight, {-kMargin - 10.0f, bottomY}, {kRoundButton, kRoundButton}),
                                       "ui/common/button_round.png", "ui/hud/icon_debug.png", kIcon);
#endif

    return engine::GetScenes().CreateObject("InGame", &root).AddComponent<InGame>(std::move(setup));
}

}  // namespace orchard
