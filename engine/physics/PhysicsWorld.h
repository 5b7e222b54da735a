#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/ContactEvents.h"
#include "engine/core/InstanceRegistry.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

class b2World;

namespace engine {

class Collider;
class RigidBody;
class WorldCallbacks;

/// The 2D physics of the running engine: owns the Box2D world, mirrors rigid bodies and colliders
/// into it, steps it, reports contacts and answers ray and point queries. One world unit is one
/// Box2D metre, so fruits of 0.2 to 2.5 units in a box about 7 units wide behave well.
///
/// Each physics step runs right after the components' FixedUpdate: bodies whose transform code
/// moved are teleported there and colliders whose scale changed are rebuilt; Box2D steps; moving
/// bodies write their pose back to their transforms; then the contact and trigger callbacks of
/// the step are dispatched, all before `Step` returns.
class PhysicsWorld {
public:
    static constexpr Vector2 kDefaultGravity{0.0f, -9.81f};
    // Box2D's recommended counts: stable stacks of resting circles at a 50 Hz step.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    /// Rays are cut to this many world units: far beyond any screen, short enough for float precision.
    static constexpr float kLongestRay = 1000.0f;

    /// Gravity at kDefaultGravity; every pair of layers collides.
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    /// Components that outlive the world stop reaching into it.
    ~PhysicsWorld();

    /// World units per second squared; kDefaultGravity until changed.
    [[nodiscard]] Vector2 Gravity() const;
    /// World units per second squared; resting bodies stay asleep until something wakes them.
    void SetGravity(Vector2 gravity);

    /// Both orders at once; pairs that stop colliding part (exit callbacks) at the next step.
    void SetLayersCollide(int layerA, int layerB, bool collide);
    /// False for a layer outside 0 to 31.
    [[nodiscard]] bool LayersCollide(int layerA, int layerB) const { return layers_.Collide(layerA, layerB); }

    /// Engine side: runs one step of `seconds`, right after the components' FixedUpdate, and
    /// dispatches its callbacks before returning. Never from inside a callback.
    void Step(float seconds);

    /// The nearest collider on the layers of `layerMask` along the ray from `origin` towards
    /// `direction` (any length but zero), within `maxDistance` world units. A ray that starts inside
    /// a collider hits it at the origin, so a ray of zero length finds the collider under a point.
    [[nodiscard]] std::optional<RaycastHit> Raycast(Vector2 origin, Vector2 direction, float maxDistance = kLongestRay,
                                                    std::uint32_t layerMask = LayerMask::All,
                                                    QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// The collider on the layers of `layerMask` containing `point` (world units); of several, the
    /// most recently created; nullptr when there is none.
    [[nodiscard]] Collider* OverlapPoint(Vector2 point, std::uint32_t layerMask = LayerMask::All,
                                         QueryTriggers triggers = QueryTriggers::Ignore) const;

private:
    friend class Collider;
    friend class RigidBody;

    void SyncFromTransforms();
    template <typename T>
    void Follow(std::vector<T*>& moved);
    void SyncToTransforms();

    LayerCollisionMatrix layers_;
    InstanceRegistry<Collider> colliders_;
    InstanceRegistry<RigidBody> bodies_;
    // Moved by code (or by another body) since the last step; each at most once.
    std::vector<RigidBody*> bodiesToFollow_;
    std::vector<Collider*> collidersToFollow_;
    ContactEvents contacts_;
    std::unique_ptr<WorldCallbacks> callbacks_;
    // Last, so it goes first: Box2D's world must not outlive what its callbacks reach.
    std::unique_ptr<b2World> world_;
};

}  // namespace engine
