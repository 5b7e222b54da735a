#pragma once

#include <vector>

#include "engine/core/Vector.h"

namespace orchard::bench {

/// A static box collider as Box2D holds it: a body of its own with one box shape.
struct StaticBoxShape {
    engine::Vector2 position;
    float angleRadians = 0.0f;
    /// The shape's centre on its body, in world units.
    engine::Vector2 center;
    engine::Vector2 halfSize;
    float friction = 0.0f;
    float restitution = 0.0f;
};

/// A dynamic body with one circle, in its state of the moment.
struct DynamicCircleBody {
    engine::Vector2 position;
    float angleRadians = 0.0f;
    engine::Vector2 velocity;
    float angularVelocityRadians = 0.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    float gravityScale = 1.0f;
    bool fixedRotation = false;
    bool awake = true;
    engine::Vector2 center;
    float radius = 0.0f;
    float density = 0.0f;
    float friction = 0.0f;
    float restitution = 0.0f;
};

/// Everything solid in the running engine's physics, read through the components' accessors, so
/// Box2D alone can be set up to step the same bodies.
struct PhysicsSnapshot {
    engine::Vector2 gravity;
    float fixedStep = 0.0f;
    std::vector<StaticBoxShape> boxes;
    std::vector<DynamicCircleBody> circles;
};

/// The solid colliders of the running engine's scenes. Triggers are left out: they push nothing.
/// Throws `Failure` for a solid shape the copy could not reproduce (a circle on a child of its
/// body, a box on a moving body), since the comparison would then be unfair.
[[nodiscard]] PhysicsSnapshot SnapshotPhysics();

}  // namespace orchard::bench
