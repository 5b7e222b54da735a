/*
 * Creates falling circles with random sizes, spins and places. Start launches Co_Rain, which drops
 * a fixed number on a timer, while Update adds one for a new touch. Both go through DropCircle,
 * which keeps the circle between the walls and gives it a sprite, a collider and a body. The
 * dropped_ count runs across both sources, so names and depths stay distinct.
 */
#include "app/demo/CircleRain.h"

#include <algorithm>
#include <array>

#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"

namespace orchard {

namespace {

struct CircleLook {
    float radius;
    engine::Color color;
};

// Sizes a few steps apart, each with its own colour, so the sizes read at a glance.
constexpr std::array<CircleLook, 5> kLooks{{
    {0.35f, {0.93f, 0.27f, 0.32f, 1.0f}},
    {0.50f, {1.00f, 0.62f, 0.18f, 1.0f}},
    {0.65f, {0.98f, 0.85f, 0.25f, 1.0f}},
    {0.80f, {0.45f, 0.80f, 0.30f, 1.0f}},
    {1.00f, {0.55f, 0.36f, 0.78f, 1.0f}},
}};

constexpr float kBounciness = 0.1f;

}  // namespace

void CircleRain::Start() { StartTask(Co_Rain()); }

void CircleRain::Update() {
    const engine::Input& input = engine::GetInput();
    const engine::Camera* camera = engine::Camera::Main();
    // Only the frame in which the first touch begins counts, so a finger held down or dragged
    // drops one circle.
    if (input.TouchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Began || camera == nullptr) return;
    const engine::Vector2 screen = input.GetTouch(0).position;
    DropCircle(camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).x);
}

engine::Task CircleRain::Co_Rain() {
    for (int i = 0; i < kCircleCount; ++i) {
        DropCircle(engine::GetRandom().Range(-halfWidth_, halfWidth_));
        co_await engine::WaitSeconds(kSecondsBetweenDrops);
    }
}

void CircleRain::DropCircle(float x) {
    engine::Random& random = engine::GetRandom();
    const CircleLook& look = kLooks[static_cast<std::size_t>(random.Range(0, static_cast<int>(kLooks.size())))];
    // Keeps the whole circle inside: with a half width of 3.3 and a radius of 1.0, x = 3.2 becomes
    // 2.3. The half width must be at least the largest radius, or the clamp's bounds would cross.
    x = std::clamp(x, -halfWidth_ + look.radius, halfWidth_ - look.radius);
    const int index = dropped_++;

    // Made beside this component's object, under the same parent, not below it.
    engine::Object& circle = engine::GetScenes().CreateObject("Circle" + std::to_string(index), GetTransform().Parent());
    // Later circles sit slightly nearer, so overlaps always draw the same way.
    circle.GetTransform().SetLocalPosition({x, dropHeight_, -0.001f * static_cast<float>(index)});
    circle.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, random.Range(0.0f, 360.0f)});
    // The scale carries the radius. The collider's own radius therefore stays 1; setting
    // look.radius there as well would apply the size twice.
    circle.GetTransform().SetLocalScale({look.radius, look.radius, 1.0f});
    auto& renderer = circle.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(ball_);
    renderer.SetColor(look.color);
    auto& collider = circle.AddComponent<engine::CircleCollider>();
    collider.SetRadius(1.0f);
    collider.SetBounciness(kBounciness);
    circle.AddComponent<engine::RigidBody>();
}

}  // namespace orchard
