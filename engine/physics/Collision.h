#pragma once

#include <span>

#include "engine/core/Vector.h"
#include "engine/physics/Collider.h"

namespace engine {

class ContactGeometry;

/// One side's view of a contact between two solid colliders, handed to OnCollisionEnter, Stay
/// and Exit. Valid only during the call. The points and the normal are worked out when first
/// asked for, as they were right after the step, whatever the callbacks changed since.
class Collision {
public:
    /// Engine side: `geometry` is the pair's (none on exit), seen from its low side when
    /// `ownIsLow`; `relativeVelocity` is `collider`'s velocity minus `otherCollider`'s.
    Collision(Collider& collider, Collider& otherCollider, ContactGeometry* geometry, bool ownIsLow, Vector2 relativeVelocity)
        : collider_(&collider), otherCollider_(&otherCollider), geometry_(geometry), ownIsLow_(ownIsLow), relativeVelocity_(relativeVelocity) {}

    /// The collider that was touched (the other side).
    [[nodiscard]] Collider& GetCollider() const { return *collider_; }
    /// The receiving object's own collider.
    [[nodiscard]] Collider& GetOtherCollider() const { return *otherCollider_; }
    /// The object of the collider that was touched.
    [[nodiscard]] Object& GetObject() const { return collider_->GetObject(); }
    /// Contact points in world units: one or two while touching, none on exit.
    [[nodiscard]] std::span<const Vector2> Points() const;
    /// Unit normal from `GetCollider()` towards `GetOtherCollider()`: the way this object is
    /// pushed; zero on exit.
    [[nodiscard]] Vector2 Normal() const;
    /// `GetCollider()`'s velocity minus this object's, in world units per second; it points along
    /// `Normal()` while the two close in. On enter it is taken just before the impact was solved,
    /// on stay right after the step; zero on exit.
    [[nodiscard]] Vector2 RelativeVelocity() const { return relativeVelocity_; }

private:
    Collider* collider_;
    Collider* otherCollider_;
    ContactGeometry* geometry_;
    bool ownIsLow_;
    Vector2 relativeVelocity_;
};

}  // namespace engine
