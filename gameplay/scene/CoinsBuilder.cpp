#include "gameplay/scene/CoinsBuilder.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/Coin.h"
#include "gameplay/CoinPayout.h"
#include "gameplay/CoinText.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

// Over the HUD (0) and under the letterbox (50) and the popups (100); then over the popups.
constexpr int kPlayLayerOrder = 10;
constexpr int kOverPopupsLayerOrder = 110;
// A flying coin a little smaller than the counter's, so it seems to drop into it.
constexpr float kFlyingCoinSide = 64.0f;
constexpr float kTextFontSize = 72.0f;
constexpr engine::Color kTextColor{1.0f, 0.83f, 0.25f, 1.0f};
constexpr engine::Color kTextOutline{0.42f, 0.23f, 0.07f, 1.0f};

engine::RectTransform& AddLayer(const char* name, int sortingOrder) {
    engine::Canvas& canvas = AddCanvas(name, sortingOrder);
    return AddElement("Layer", canvas.GetTransform(), Placement::Fill());
}

/// The launch of a merge's coins: a burst of about 150 to 225 canvas units downwards, then a
/// pull that brings a coin from anywhere in the box to the counter in 0.5 to 1 s.
Coin::Settings FlightSettings() {
    Coin::Settings settings;
    settings.creationForce = 15.0f;
    settings.additionalForce = 60.0f;
    return settings;
}

/// Pops in larger than it stays, rises fast and slows, and fades out over its last 0.7 s.
CoinText::Run TextRun() {
    CoinText::Run run;
    run.rise = engine::Curve({{0.0f, 0.0f, 0.0f, 320.0f}, {CoinText::kLifetime, 180.0f, 20.0f, 0.0f}});
    run.alpha = engine::Curve::Linear({{0.0f, 1.0f}, {0.8f, 1.0f}, {CoinText::kLifetime, 0.0f}});
    run.scale = engine::Curve::Linear({{0.0f, 0.4f}, {0.12f, 1.2f}, {0.25f, 1.0f}});
    return run;
}

}  // namespace

CoinLayers BuildCoinLayers() { return {&AddLayer("Coins", kPlayLayerOrder), &AddLayer("CoinsOverPopups", kOverPopupsLayerOrder)}; }

engine::Prefab CoinPrefab() {
    const auto sprite = UiSprite("ui/common/coin.png");
    return {"Coin", [sprite](engine::Transform* parent) -> engine::Object* {
                if (parent == nullptr) return nullptr;
                engine::Image& coin = AddImage("Coin", *parent, Placement::At({0.5f, 0.5f}, {}, {kFlyingCoinSide, kFlyingCoinSide}), sprite);
                coin.SetRaycastTarget(false);
                coin.GetObject().AddComponent<Coin>(FlightSettings());
                return &coin.GetObject();
            }};
}

engine::Prefab CoinTextPrefab() {
    return {"CoinText", [](engine::Transform* parent) -> engine::Object* {
                if (parent == nullptr) return nullptr;
                engine::RectTransform& root = AddElement("CoinText", *parent, Placement::At({0.5f, 0.5f}, {}, {420.0f, 120.0f}));
                engine::Text& text = AddText("Amount", root.GetTransform(), Placement::Fill(), "+0", kTextFontSize, kTextColor);
                text.SetOutline(kTextOutline, kTextFontSize * 0.08f);
                root.GetObject().AddComponent<CoinText>(text, TextRun());
                return &root.GetObject();
            }};
}

void AddCoinPayout(const CoinLayers& layers, InGame& hud) {
    engine::GetScenes().CreateObject("CoinPayout").AddComponent<CoinPayout>(CoinPayout::Setup{layers.play, layers.overPopups, &hud});
}

}  // namespace orchard
