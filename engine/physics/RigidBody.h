#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

/// Puts its object under the physics. A dynamic body falls, collides and writes its pose back to
/// the transform after every physics step; moving the transform by code teleports the body at the
/// next step. The colliders on this object and on its children (up to another rigid body) are the
/// body's shape.
///
/// Disabling the component, deactivating the object or switching simulation off takes the body out
/// of the world at once, ending its contacts; when it comes back it starts from the transform's
/// current pose at rest.
class RigidBody : public Component {
public:
    /// Dynamic unless set otherwise.
    [[nodiscard]] BodyType Type() const { return type_; }
    /// On a simulated body this ends its contacts (exit callbacks at once); new ones begin later.
    void SetType(BodyType type);
    /// 1 unless set otherwise.
    [[nodiscard]] float GravityScale() const { return gravityScale_; }
    /// Multiplies the world's gravity for this body: 0 floats, 1 falls normally.
    void SetGravityScale(float scale);
    /// World units per second.
    [[nodiscard]] Vector2 Velocity() const;
    /// World units per second; set while not simulated, it is the velocity the body starts with.
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    [[nodiscard]] float AngularVelocity() const;
    /// Degrees per second, counter-clockwise; set while not simulated, the body starts with it.
    void SetAngularVelocity(float degreesPerSecond);
    /// Per second; 0 unless set otherwise.
    [[nodiscard]] float LinearDamping() const { return linearDamping_; }
    /// Slows movement by this share per second, about; 0 keeps the speed.
    void SetLinearDamping(float damping);
    /// Per second; 0 unless set otherwise.
    [[nodiscard]] float AngularDamping() const { return angularDamping_; }
    /// Slows spinning by this share per second, about; 0 keeps the spin.
    void SetAngularDamping(float damping);
    /// False unless set otherwise.
    [[nodiscard]] bool FixedRotation() const { return fixedRotation_; }
    /// A body with fixed rotation never turns.
    void SetFixedRotation(bool fixed);
    /// From the colliders' density and area (1 for a dynamic body without any); 0 when static or
    /// kinematic, or before the body exists.
    [[nodiscard]] float Mass() const;
    /// Whether the body is in the world now: enabled on an active object, simulation switched on.
    [[nodiscard]] bool IsSimulated() const;
    /// False while the physics has it asleep: at rest, with all it rests on, until something touches it.
    [[nodiscard]] bool IsAwake() const;
    /// Switching simulation off takes the body out of the world as disabling would, keeping the
    /// component enabled.
    void SetSimulated(bool simulated);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    /// The Box2D body, made at the transform's pose the first time a collider or this component
    /// needs it.
    b2Body& EnsureBody(PhysicsWorld& world);
    void ApplySimulationState();
    void EndContacts(bool includeOwnSide);
    void TeleportToTransform();
    /// Queues the body for the next step unless the change is the body's own write.
    void HandlePoseChanged();
    /// Physics step, before Box2D, for a queued body: follows a transform that code moved.
    void SyncFromTransform();
    /// Physics step, after Box2D: writes the simulated pose to the transform.
    void SyncToTransform();
    /// Whether this body is writing its pose just now within a frame that only turns and scales
    /// evenly (no parent, or such a parent): the shapes on it keep their placement, as moving or
    /// turning the body then changes no scale below it.
    [[nodiscard]] bool IsMovingShapesRigidly() const { return writingPose_ && movesShapesRigidly_; }
    /// The world is going away before this component: drop every handle into it.
    void Forget();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;
    std::uint64_t syncedPoseVersion_ = 0;
    Vector2 writtenPosition_;
    float writtenAngle_ = 0.0f;
    BodyType type_ = BodyType::Dynamic;
    float gravityScale_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.0f;
    Vector2 startVelocity_;
    float startAngularVelocity_ = 0.0f;
    bool fixedRotation_ = false;
    bool simulated_ = true;
    bool queuedToFollow_ = false;
    bool writingPose_ = false;
    bool movesShapesRigidly_ = false;
    // A body asleep now and after the step before did not move; one that fell asleep in this
    // step still moved in it.
    bool awakeAfterLastStep_ = true;
};

}  // namespace engine
