#include "gameplay/scene/FruitPrefab.h"

#include "effects/ScalePop.h"
#include "engine/Services.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/Fruit.h"
#include "gameplay/FruitShader.h"
#include "gameplay/GameTuning.h"
#include "gameplay/ObjectPoolKind.h"
#include "gameplay/PhysicsLayers.h"

namespace orchard {

namespace {

// Children sit a hair nearer than the fruit, far less than the depth step between fruits, so a
// fruit's pictures always draw together.
constexpr float kFaceDepth = -0.0002f;
constexpr float kGlassesDepth = -0.0004f;
constexpr float kSweatDepth = -0.0006f;
// What the body shows as it pops in (its own straight growth and the spring above it together):
// a fifth of its size, past it by a tenth at 0.15 s, settled at 0.24 s.
constexpr float kPopSeconds = 0.24f;

engine::Curve PoppedScale() {
    return engine::Curve({{0.0f, 0.2f, 0.0f, 9.0f}, {0.15f, 1.1f, 0.0f, 0.0f}, {kPopSeconds, 1.0f, 0.0f, 0.0f}});
}

engine::SpriteRenderer& AddPicture(engine::Transform& fruit, const char* name, float depth, int order) {
    engine::Object& child = engine::GetScenes().CreateObject(name, &fruit);
    child.GetTransform().SetLocalPosition({0.0f, 0.0f, depth});
    auto& renderer = child.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingOrder(order);
    child.AddComponent<FruitShader>();
    return renderer;
}

}  // namespace

engine::Prefab FruitPrefab(FruitKind kind, const GameTuning& tuning, GameEventVector2* screenSizeChanged) {
    const GameTuning materials = tuning;
    return {std::string(NameOf(static_cast<ObjectPoolKind>(kind))), [kind, materials, screenSizeChanged](engine::Transform* parent) {
                engine::Object& object = engine::GetScenes().CreateObject("Fruit", parent);
                object.SetLayer(kFruitLayer);
                Fruit::Parts parts;
                parts.rigid = &object.AddComponent<engine::RigidBody>();
                parts.collider = &object.AddComponent<engine::CircleCollider>();
                parts.collider->SetRadius(1.0f);
                parts.collider->SetFriction(materials.fruitFriction);
                parts.collider->SetBounciness(materials.fruitBounciness);
                parts.collider->SetDensity(materials.fruitDensity);
                // The body's pop-in grows it on a straight line; the node above it adds the spring.
                engine::Object& pop = engine::GetScenes().CreateObject("pop", &object.GetTransform());
                parts.body = &AddPicture(pop.GetTransform(), "body", 0.0f, kFruitOrder);
                pop.AddComponent<ScalePop>(parts.body->GetTransform(), PoppedScale(), kPopSeconds);
                // On the body, so they pop in with it.
                engine::Transform& body = parts.body->GetTransform();
                parts.face = &AddPicture(body, "face", kFaceDepth, kFruitOrder);
                parts.glasses = &AddPicture(body, "glasses", kGlassesDepth, kFruitOrder);
                parts.sweat = &AddPicture(body, "sweat", kSweatDepth, kFruitOrder);
                for (engine::SpriteRenderer* overlay : {parts.glasses, parts.sweat}) overlay->GetObject().SetActive(false);
                for (engine::SpriteRenderer* picture : {parts.body, parts.face, parts.glasses, parts.sweat}) {
                    parts.fruitShaders.push_back(picture->GetObject().GetComponent<FruitShader>());
                }
                parts.screenSizeChangedEvent = screenSizeChanged;
                parts.rollingResistance = materials.fruitRollingResistance;
                object.AddComponent<Fruit>(kind, parts);
                return &object;
            }};
}

}  // namespace orchard
