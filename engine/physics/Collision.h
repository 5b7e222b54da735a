#pragma once

#include <array>
#include <span>

#include "engine/core/Vector.h"
#include "engine/physics/Collider.h"

namespace engine {

/// One side's view of a contact between two solid colliders, handed to OnCollisionEnter, Stay
/// and Exit. Valid only during the call.
struct Collision {
    static constexpr int kMaxPoints = 2;

    /// The collider that was touched (the other side).
    Collider* collider = nullptr;
    /// The receiving object's own collider.
    Collider* otherCollider = nullptr;
    /// Contact points in world units: one or two while touching, none on exit.
    std::array<Vector2, kMaxPoints> points{};
    int pointCount = 0;
    /// Unit normal from `collider` towards `otherCollider`: the way this object is pushed.
    Vector2 normal;
    /// `collider`'s velocity minus this object's, in world units per second; it points along
    /// `normal` while the two close in. On enter it is taken just before the impact is solved.
    Vector2 relativeVelocity;

    /// The object of the collider that was touched.
    [[nodiscard]] Object& GetObject() const { return collider->GetObject(); }
    /// The contact points, in world units.
    [[nodiscard]] std::span<const Vector2> Points() const {
        return {points.data(), static_cast<std::size_t>(pointCount)};
    }
};

}  // namespace engine
