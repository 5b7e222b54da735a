#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;
class Task;

/// A burst of sprite particles thrown out from the object when it is enabled: each flies off at
/// a random angle and speed, falls under its own gravity, shrinks and fades over its lifetime.
/// The particles are made once, as children, so a burst allocates nothing; game time drives them.
class ParticleSystem : public Component {
public:
    struct Settings {
        std::shared_ptr<const Sprite> sprite;
        int count = 8;
        float lifetime = 0.6f;
        /// Speeds in the object's local units per second.
        float minSpeed = 1.0f;
        float maxSpeed = 2.5f;
        float gravity = 3.0f;
        /// How far out from the object the particles start, each on its own way out.
        float emitRadius = 0.0f;
        /// Sizes as local scales of the particle sprite.
        float startSize = 0.25f;
        float endSize = 0.05f;
        /// Each particle's sizes are both sizes times a factor from 1 - sizeSpread to 1.
        float sizeSpread = 0.0f;
        /// Each particle turns at up to this many degrees per second, either way.
        float spin = 0.0f;
        Color color = Color::White();
        int sortingOrder = 0;
    };

    explicit ParticleSystem(Settings settings) : settings_(std::move(settings)) {}

    /// Throws a new burst, restarting every particle.
    void Emit();
    /// Tints every particle from now on (the settings' colour until then).
    void SetColor(Color color);

protected:
    void Awake() override;
    void OnEnable() override { Emit(); }

private:
    struct Particle {
        SpriteRenderer* renderer = nullptr;
        Vector2 velocity;
        float size = 1.0f;
        float spin = 0.0f;
    };

    Task Co_Fly();

    Settings settings_;
    std::vector<Particle> particles_;
};

}  // namespace engine
