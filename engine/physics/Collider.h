#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class RigidBody;
class SceneManager;

/// A shape of its object in the physics; the base of CircleCollider and BoxCollider.
///
/// It belongs to the nearest RigidBody on its object or a parent; without one it is a static shape
/// of its own that follows its transform. Its object's layer decides what it collides with. While
/// enabled on an active object it touches others: solid colliders report OnCollisionEnter, Stay
/// and Exit to the components of both objects that override them, triggers report
/// OnTriggerEnter, Stay and Exit.
/// Disabling it (or deactivating its object) ends its contacts at once: the other side hears the
/// exit, this side hears nothing more.
class Collider : public Component {
public:
    static constexpr float kDefaultFriction = 0.4f;
    static constexpr float kDefaultDensity = 1.0f;

    /// False unless set otherwise.
    [[nodiscard]] bool IsTrigger() const { return isTrigger_; }
    /// A trigger pushes nothing and reports overlaps. Changing it on a live collider ends its
    /// contacts (exit callbacks to both sides at once).
    void SetIsTrigger(bool trigger);
    /// In the object's local units.
    [[nodiscard]] Vector2 Offset() const { return offset_; }
    /// The shape's centre in the object's local units; the shape is rebuilt at once.
    void SetOffset(Vector2 offset);
    /// kDefaultFriction unless set otherwise.
    [[nodiscard]] float Friction() const { return friction_; }
    /// 0 slides freely; applies to contacts that begin afterwards.
    void SetFriction(float friction);
    /// 0 unless set otherwise.
    [[nodiscard]] float Bounciness() const { return bounciness_; }
    /// 0 to 1, the share of the approach speed kept in a bounce; applies to contacts that begin
    /// afterwards.
    void SetBounciness(float bounciness);
    /// kDefaultDensity unless set otherwise.
    [[nodiscard]] float Density() const { return density_; }
    /// Mass per square world unit; the body's mass follows at once.
    void SetDensity(float density);
    /// The body this collider moves with, or nullptr for a static shape of its own.
    [[nodiscard]] RigidBody* AttachedRigidBody() const { return attachedBody_; }
    /// Whether it takes part in contacts and queries now: enabled on an active object that is not
    /// destroyed, with its body simulated.
    [[nodiscard]] bool IsInSimulation() const;

protected:
    /// Where the shape sits on its body, worked out from the transforms.
    struct ShapePlacement {
        /// Centre in the body's frame, in world units.
        Vector2 center;
        /// Turn relative to the body, in degrees.
        float angleDegrees = 0.0f;
        /// The collider transform's lossy scale, which the shape's local size is multiplied by.
        Vector2 scale{1.0f, 1.0f};
    };

    /// Box2D needs shapes with area: a collider scaled to nothing keeps this half-size, in world units.
    static constexpr float kSmallestExtent = 0.001f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// For subclasses whose size changed: rebuilds the shape at once.
    void ShapeChanged();
    /// For subclasses: adds this collider's shape at `placement` to `body`, with the settings in
    /// `def`, and returns the fixture.
    virtual b2Fixture* MakeFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placement) const = 0;

private:
    friend class ContactEvents;
    friend class PhysicsWorld;
    friend class RigidBody;

    /// From Awake until OnDestroy: events about it may still be delivered.
    [[nodiscard]] bool IsInWorld() const { return world_ != nullptr; }
    [[nodiscard]] RigidBody* FindRigidBody() const;
    [[nodiscard]] ShapePlacement ComputePlacement() const;
    void Attach();
    /// Removes the fixture after ending its contacts; `includeOwnSide` also tells this side.
    void Detach(bool includeOwnSide);
    void Reattach();
    b2Fixture* BuildFixture(b2Body& body) const;
    void Rebuild(const ShapePlacement& placement);
    void Refilter();
    void HandleLayerChanged(Object& object);
    /// Queues the collider for the next step unless its body's own write moved it.
    void HandlePoseChanged();
    /// Physics step, before Box2D, for a queued collider: follows the transform and rebuilds a
    /// shape whose size changed.
    void SyncFromTransform();
    /// The world is going away before this component: drop every handle into it.
    void Forget();

    PhysicsWorld* world_ = nullptr;
    SceneManager* scenes_ = nullptr;
    RigidBody* attachedBody_ = nullptr;
    b2Body* ownBody_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    ShapePlacement placement_;
    std::uint64_t seenPoseVersion_ = 0;
    Vector2 offset_;
    float friction_ = kDefaultFriction;
    float bounciness_ = 0.0f;
    float density_ = kDefaultDensity;
    bool isTrigger_ = false;
    bool queuedToFollow_ = false;
};

}  // namespace engine
