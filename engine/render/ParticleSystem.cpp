/*
 * Builds a fixed pool of child sprites once and replays it for each burst. `Emit` gives each
 * particle a new direction, speed, size factor and spin and puts it back at its start; the
 * `Co_Fly` task then moves, scales and fades the whole pool frame by frame. Both walk the
 * `particles_` list that `Awake` fills, so `Awake` has to run first.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr float kFullTurn = 6.28318530718f;
}  // namespace

void ParticleSystem::Awake() {
    particles_.reserve(static_cast<std::size_t>(settings_.count));
    for (int i = 0; i < settings_.count; ++i) {
        Object& child = GetScenes().CreateObject("Particle", &GetTransform());
        auto& renderer = child.AddComponent<SpriteRenderer>();
        renderer.SetSprite(settings_.sprite);
        renderer.SetColor(settings_.color);
        renderer.SetSortingOrder(settings_.sortingOrder);
        particles_.push_back({&renderer, {}});
    }
}

void ParticleSystem::Emit() {
    Random& random = GetRandom();
    for (Particle& particle : particles_) {
        const float angle = random.Range(0.0f, kFullTurn);
        const float speed = random.Range(settings_.minSpeed, settings_.maxSpeed);
        const Vector2 way{std::cos(angle), std::sin(angle)};
        particle.velocity = {way.x * speed, way.y * speed};
        // A spread of 0.25 gives factors from 0.75 to 1. The factor is kept for the flight, so it
        // scales the start and end sizes alike.
        particle.size = settings_.sizeSpread > 0.0f ? random.Range(1.0f - settings_.sizeSpread, 1.0f) : 1.0f;
        particle.spin = settings_.spin > 0.0f ? random.Range(-settings_.spin, settings_.spin) : 0.0f;
        Transform& transform = particle.renderer->GetTransform();
        // Uses the same direction as the velocity, so particles start on a circle and move
        // straight outwards.
        transform.SetLocalPosition({way.x * settings_.emitRadius, way.y * settings_.emitRadius, 0.0f});
        const float size = settings_.startSize * particle.size;
        transform.SetLocalScale({size, size, 1.0f});
        particle.renderer->SetAlpha(1.0f);
    }
    // The earlier flight must stop first, or two tasks would each move the same particles every
    // frame.
    StopAllTasks();
    StartTask(Co_Fly());
}

void ParticleSystem::SetColor(Color color) {
    for (Particle& particle : particles_) particle.renderer->SetColor(color);
}

Task ParticleSystem::Co_Fly() {
    float age = 0.0f;
    while (age < settings_.lifetime) {
        co_await NextFrame();
        const float delta = GetTime().DeltaTime();
        age += delta;
        // The last step usually overshoots: with a lifetime of 0.6, an age of 0.61 is held at 1,
        // so the flight ends exactly at the end size and fully transparent.
        const float t = std::min(1.0f, age / settings_.lifetime);
        const float size = Lerp(settings_.startSize, settings_.endSize, t);
        for (Particle& particle : particles_) {
            particle.velocity.y -= settings_.gravity * delta;
            Transform& transform = particle.renderer->GetTransform();
            const Vector3 position = transform.LocalPosition();
            transform.SetLocalPosition({position.x + particle.velocity.x * delta, position.y + particle.velocity.y * delta, 0.0f});
            transform.SetLocalScale({size * particle.size, size * particle.size, 1.0f});
            if (particle.spin != 0.0f) transform.SetLocalEulerAngles({0.0f, 0.0f, transform.LocalEulerAngles().z + particle.spin * delta});
            // Fades through the renderer's own alpha, so a `SetColor` in mid-flight does not undo
            // the fade.
            particle.renderer->SetAlpha(1.0f - t);
        }
    }
}

}  // namespace engine
