#include "gameplay/scene/MergeEffects.h"

#include <array>
#include <vector>

#include "effects/Effect.h"
#include "effects/ScorePop.h"
#include "effects/SpriteEffect.h"
#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/ScorePops.h"
#include "gameplay/scene/FruitPrefab.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

constexpr float kCloudSeconds = 0.5f;
constexpr float kParticleSeconds = 0.6f;
// Merge effects are scaled with the merged fruit: at this density the puff's ring opens from
// just past the new fruit's edge to about twice its width, and drops fly about two radii out.
constexpr float kEffectPixelsPerUnit = 256.0f;
// Where the new fruit's edge lies in the bursts' units: they are scaled 6 times the merged fruits,
// and a kind is about 1.2 times the size of the one before. Drops start there, so they spray
// from the fruit rather than cover it.
constexpr float kNewFruitRim = 0.2f;
// Each picture's whole name, so the build's asset check finds it.
constexpr std::array<const char*, 6> kCloudFrames{"game/effects/cloud01.png", "game/effects/cloud02.png", "game/effects/cloud03.png",
                                                  "game/effects/cloud04.png", "game/effects/cloud05.png", "game/effects/cloud06.png"};

// Over the HUD (0), under the coins' layer (10): a payment's "+N" stays in front of the points.
constexpr int kScorePopsOrder = 5;
// More than a chain of merges keeps up at once in a full box.
constexpr int kScorePopCount = 8;
constexpr float kScorePopLifetime = 0.9f;
constexpr float kScorePopFontSize = 60.0f;
constexpr engine::Color kScorePopColor = engine::Color::White();
constexpr engine::Color kScorePopOutline{0.42f, 0.23f, 0.07f, 1.0f};

engine::Prefab ParticlePrefab(const char* name, engine::ParticleSystem::Settings settings) {
    settings.lifetime = kParticleSeconds;
    settings.sortingOrder = kEffectOrder;
    return {name, [name, settings](engine::Transform* parent) {
                engine::Object& effect = engine::GetScenes().CreateObject(name, parent);
                effect.AddComponent<Effect>(kParticleSeconds);
                effect.AddComponent<engine::ParticleSystem>(settings);
                return &effect;
            }};
}

/// Rises quickly and slows, and fades over its last 0.4 s. Its size stays: a text drawn at a new
/// scale is laid out again, which allocates, and merges come many a second in a chain.
RiseAndFade ScorePopRun() {
    RiseAndFade run;
    run.rise = engine::Curve({{0.0f, 20.0f, 0.0f, 420.0f}, {kScorePopLifetime, 150.0f, 20.0f, 0.0f}});
    run.alpha = engine::Curve::Linear({{0.0f, 1.0f}, {0.5f, 1.0f}, {kScorePopLifetime, 0.0f}});
    return run;
}

}  // namespace

engine::Prefab CloudPrefab() {
    std::vector<std::shared_ptr<const engine::Sprite>> frames;
    for (const char* frame : kCloudFrames) frames.push_back(engine::LoadSpriteAsset(frame, kEffectPixelsPerUnit));
    return {"CloudEffect", [frames](engine::Transform* parent) {
                engine::Object& effect = engine::GetScenes().CreateObject("CloudEffect", parent);
                auto& renderer = effect.AddComponent<engine::SpriteRenderer>();
                renderer.SetSprite(frames.front());
                renderer.SetSortingOrder(kEffectOrder);
                effect.AddComponent<SpriteEffect>(frames, kCloudSeconds, engine::Curve::Linear({{0.0f, 1.0f}, {0.4f, 0.9f}, {1.0f, 0.0f}}));
                return &effect;
            }};
}

engine::Prefab SparklePrefab() {
    engine::ParticleSystem::Settings settings;
    settings.sprite = engine::LoadSpriteAsset("game/effects/sparkle.png", kEffectPixelsPerUnit);
    settings.count = 7;
    settings.minSpeed = 0.8f;
    settings.maxSpeed = 1.5f;
    settings.gravity = 0.3f;
    settings.emitRadius = kNewFruitRim * 0.6f;
    settings.startSize = 0.6f;
    settings.endSize = 0.05f;
    settings.sizeSpread = 0.5f;
    settings.spin = 360.0f;
    return ParticlePrefab("Particle", settings);
}

engine::Prefab JuicePrefab() {
    engine::ParticleSystem::Settings settings;
    settings.sprite = engine::LoadSpriteAsset("game/effects/juice_drop.png", kEffectPixelsPerUnit);
    settings.count = 10;
    settings.minSpeed = 0.9f;
    settings.maxSpeed = 1.7f;
    settings.gravity = 2.4f;
    settings.emitRadius = kNewFruitRim;
    settings.startSize = 0.5f;
    settings.endSize = 0.2f;
    settings.sizeSpread = 0.55f;
    return ParticlePrefab("Particle2", settings);
}

void BuildScorePops() {
    engine::Canvas& canvas = AddCanvas("ScorePops", kScorePopsOrder);
    engine::RectTransform& layer = AddElement("Layer", canvas.GetTransform(), Placement::Fill());
    std::vector<ScorePop*> pops;
    for (int i = 0; i < kScorePopCount; ++i) {
        engine::RectTransform& root = AddElement("ScorePop", layer.GetTransform(), Placement::At({0.5f, 0.5f}, {}, {360.0f, 100.0f}));
        engine::Text& text = AddText("Points", root.GetTransform(), Placement::Fill(), "+0", kScorePopFontSize, kScorePopColor);
        text.SetOutline(kScorePopOutline, kScorePopFontSize * 0.1f);
        pops.push_back(&root.GetObject().AddComponent<ScorePop>(text, ScorePopRun(), kScorePopLifetime));
        root.GetObject().SetActive(false);
    }
    engine::GetScenes().CreateObject("ScorePops").AddComponent<ScorePops>(layer, std::move(pops));
}

}  // namespace orchard
