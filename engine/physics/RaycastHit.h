#pragma once

#include "engine/core/Vector.h"

namespace engine {

class Collider;

/// Whether a query sees trigger colliders.
enum class QueryTriggers { Ignore, Include };

/// The nearest collider along a ray. Pointers are valid until the collider's object is freed.
struct RaycastHit {
    Collider* collider = nullptr;
    /// Where the ray enters the collider, in world units.
    Vector2 point;
    /// The surface normal there; a ray that starts inside a collider gets the reversed direction.
    Vector2 normal;
    /// World units from the origin.
    float distance = 0.0f;
    /// Share of the cast length covered before the hit, 0 to 1.
    float fraction = 0.0f;
};

}  // namespace engine
