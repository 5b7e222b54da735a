#pragma once

// What the physics sources share about Box2D: vector and angle conversions, and the collider
// behind a fixture. Only sources under engine/physics/ include this.

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "engine/core/Vector.h"

namespace engine {

class Collider;

inline constexpr float kRadiansPerDegree = b2_pi / 180.0f;
inline constexpr float kDegreesPerRadian = 180.0f / b2_pi;

[[nodiscard]] inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
[[nodiscard]] inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// Every fixture belongs to the collider that made it, for as long as the fixture exists.
[[nodiscard]] inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

}  // namespace engine
