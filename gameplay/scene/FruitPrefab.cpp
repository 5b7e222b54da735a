#include "gameplay/scene/FruitPrefab.h"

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
                parts.body = &AddPicture(object.GetTransform(), "body", 0.0f, kFruitOrder);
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
