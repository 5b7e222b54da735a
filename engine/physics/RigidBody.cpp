/*
 * Keeps a Box2D body and its object's transform in step. A pose change made by code queues the
 * body, which is teleported before the next world step; after the step the simulated pose is
 * written back. The last synced pose version and the last written position and angle tell both
 * directions when there is nothing to copy. Until the body exists, the setters only store values,
 * which EnsureBody hands to Box2D. Where a change ends contacts, they are ended before the body is
 * altered and dispatched after it, so callbacks meet the finished state.
 */
#include "engine/physics/RigidBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <optional>

#include "engine/Services.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

[[nodiscard]] b2BodyType ToB2Type(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    // Reached only by a value that is no enumerator, such as one made by a cast.
    return b2_dynamicBody;
}

}  // namespace

void RigidBody::SetType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    if (body_ == nullptr) return;
    const bool simulated = body_->IsEnabled();
    // Box2D destroys a body's contacts when its type changes, so they are ended here while they
    // still exist.
    if (simulated) EndContacts(true);
    body_->SetType(ToB2Type(type));
    if (simulated) world_->contacts_.Dispatch();
}

void RigidBody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ == nullptr) return;
    body_->SetGravityScale(scale);
    // A body asleep on the floor would otherwise ignore the change.
    body_->SetAwake(true);
}

Vector2 RigidBody::Velocity() const {
    // A body can exist and be disabled; the stored start velocity then answers. After a switch-off
    // that reads zero, because enabling the body used the stored value up.
    return body_ != nullptr && body_->IsEnabled() ? FromB2(body_->GetLinearVelocity()) : startVelocity_;
}

void RigidBody::SetVelocity(Vector2 velocity) {
    if (body_ != nullptr && body_->IsEnabled()) {
        body_->SetLinearVelocity(ToB2(velocity));
    } else {
        startVelocity_ = velocity;
    }
}

float RigidBody::AngularVelocity() const {
    return body_ != nullptr && body_->IsEnabled() ? body_->GetAngularVelocity() * kDegreesPerRadian : startAngularVelocity_;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (body_ != nullptr && body_->IsEnabled()) {
        // Box2D works in radians while startAngularVelocity_ stays in degrees: 180 degrees per
        // second is passed on as about 3.14.
        body_->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
    } else {
        startAngularVelocity_ = degreesPerSecond;
    }
}

void RigidBody::SetLinearDamping(float damping) {
    linearDamping_ = damping;
    if (body_ != nullptr) body_->SetLinearDamping(damping);
}

void RigidBody::SetAngularDamping(float damping) {
    angularDamping_ = damping;
    if (body_ != nullptr) body_->SetAngularDamping(damping);
}

void RigidBody::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_ != nullptr) body_->SetFixedRotation(fixed);
}

float RigidBody::Mass() const { return body_ != nullptr ? body_->GetMass() : 0.0f; }

bool RigidBody::IsSimulated() const { return body_ != nullptr && body_->IsEnabled(); }

bool RigidBody::IsAwake() const { return IsSimulated() && body_->IsAwake(); }

void RigidBody::SetSimulated(bool simulated) {
    // Without a body the flag is only remembered, and EnsureBody reads it when it makes one.
    simulated_ = simulated;
    ApplySimulationState();
}

void RigidBody::Awake() {
    world_ = &GetPhysics();
    // Colliders enabled before this body existed made static shapes of their own; bring them over.
    std::vector<Collider*> colliders;
    GetObject().GetComponentsInChildren(colliders);
    for (Collider* collider : colliders) {
        // Skips colliders that have no fixture, are already attached here, or belong to another
        // rigid body according to FindRigidBody.
        if (collider->fixture_ != nullptr && collider->attachedBody_ != this && collider->FindRigidBody() == this) collider->Reattach();
    }
}

void RigidBody::OnEnable() {
    // After Forget there is no world left to make a body in.
    if (world_ == nullptr) return;
    EnsureBody(*world_);
    // Does nothing if EnsureBody has just made an enabled body; it matters for one that was made
    // earlier while this component was disabled or was switched off since.
    ApplySimulationState();
}

void RigidBody::OnDisable() { ApplySimulationState(); }

void RigidBody::OnDestroy() {
    // The listener, the queue entry and the registry entry exist only once EnsureBody has run, so
    // without a body there is nothing to undo.
    if (body_ == nullptr) return;
    GetTransform().OnPoseChanged().RemoveListener<&RigidBody::HandlePoseChanged>(this);
    // The queue holds raw pointers; an entry left behind would be followed in the next step after
    // this component is gone.
    if (queuedToFollow_) std::erase(world_->bodiesToFollow_, this);
    // Colliders still here were moved out from under this body while enabled: they find another.
    std::vector<Collider*> attached = colliders_;
    // DestroyBody also frees the fixtures still on the body, so the colliders let go first. The
    // copied list serves again below, once the body is gone.
    for (Collider* collider : attached) collider->Detach(true);
    world_->bodies_.Remove(*this);
    world_->world_->DestroyBody(body_);
    body_ = nullptr;
    for (Collider* collider : attached) {
        if (collider->IsActiveAndEnabled()) collider->Attach();
    }
    world_->contacts_.Dispatch();
}

b2Body& RigidBody::EnsureBody(PhysicsWorld& world) {
    if (body_ != nullptr) return *body_;
    world_ = &world;
    const Transform& transform = GetTransform();
    b2BodyDef def;
    def.type = ToB2Type(type_);
    def.position = ToB2(transform.Position().XY());
    def.angle = transform.Rotation() * kRadiansPerDegree;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = fixedRotation_;
    // A collider may ask for the body while this component is disabled. The body is then made
    // disabled, and the start velocities wait for ApplySimulationState.
    def.enabled = IsActiveAndEnabled() && simulated_;
    if (def.enabled) {
        def.linearVelocity = ToB2(startVelocity_);
        def.angularVelocity = startAngularVelocity_ * kRadiansPerDegree;
        // Used once: a body that is disabled and enabled again starts at rest unless a new
        // velocity was set in between.
        startVelocity_ = {};
        startAngularVelocity_ = 0.0f;
    }
    body_ = world.world_->CreateBody(&def);
    world.bodies_.Add(*this);
    GetTransform().OnPoseChanged().AddListener<&RigidBody::HandlePoseChanged>(this);
    syncedPoseVersion_ = transform.PoseVersion();
    // Read back from the body, because SyncToTransform compares these for exact equality with what
    // the body reports later.
    writtenPosition_ = FromB2(body_->GetPosition());
    writtenAngle_ = body_->GetAngle();
    return *body_;
}

void RigidBody::ApplySimulationState() {
    if (body_ == nullptr) return;
    const bool simulate = IsActiveAndEnabled() && simulated_;
    // Calls that change nothing stop here; otherwise a repeated SetSimulated(true) would teleport
    // a moving body and reset its velocity.
    if (simulate == body_->IsEnabled()) return;
    if (simulate) {
        // Back from a pool: start where the transform was put, at rest unless told otherwise.
        TeleportToTransform();
        body_->SetLinearVelocity(ToB2(startVelocity_));
        body_->SetAngularVelocity(startAngularVelocity_ * kRadiansPerDegree);
        startVelocity_ = {};
        startAngularVelocity_ = 0.0f;
        body_->SetEnabled(true);
        body_->SetAwake(true);
        return;
    }
    // Ended before disabling, since Box2D destroys the contacts of a body it disables.
    EndContacts(false);
    body_->SetEnabled(false);
    world_->contacts_.Dispatch();
}

void RigidBody::EndContacts(bool includeOwnSide) {
    for (Collider* collider : colliders_) world_->contacts_.EndContactsOf(*collider, includeOwnSide);
}

void RigidBody::TeleportToTransform() {
    const Transform& transform = GetTransform();
    body_->SetTransform(ToB2(transform.Position().XY()), transform.Rotation() * kRadiansPerDegree);
    // Marks this pose as followed, so a body still queued from before is not teleported a second
    // time.
    syncedPoseVersion_ = transform.PoseVersion();
    writtenPosition_ = FromB2(body_->GetPosition());
    writtenAngle_ = body_->GetAngle();
}

void RigidBody::HandlePoseChanged() {
    // The first test keeps SyncToTransform's own write from queueing a teleport; the second keeps
    // one queue entry however often code moves the transform before the step.
    if (writingPose_ || queuedToFollow_) return;
    queuedToFollow_ = true;
    world_->bodiesToFollow_.push_back(this);
}

void RigidBody::SyncFromTransform() {
    // Cleared first, so a move made while following can queue the body again.
    queuedToFollow_ = false;
    // A disabled body may be skipped because ApplySimulationState teleports it when it is enabled.
    if (!body_->IsEnabled() || GetTransform().PoseVersion() == syncedPoseVersion_) return;
    TeleportToTransform();
    body_->SetAwake(true);
}

void RigidBody::SyncToTransform() {
    if (!body_->IsEnabled() || type_ == BodyType::Static) return;
    const bool awake = body_->IsAwake();
    // A body that falls asleep in this step passes once more, so its final pose is written; from
    // the next step on it stops here.
    if (!awake && !awakeAfterLastStep_) return;
    awakeAfterLastStep_ = awake;
    // Also compared with what was last written: an awake body may rest exactly where it was.
    const Vector2 position = FromB2(body_->GetPosition());
    const float angle = body_->GetAngle();
    if (position == writtenPosition_ && angle == writtenAngle_) return;
    Transform& transform = GetTransform();
    const Transform* parent = transform.Parent();
    // Settled before writingPose_ is set, as IsMovingShapesRigidly combines the two while the
    // transform is being written.
    movesShapesRigidly_ = parent == nullptr || parent->LocalToWorld().IsSimilarity();
    writingPose_ = true;
    // Turned only when the body turned: a rotation code gave the transform stays as it was.
    transform.SetPlanarPose(position, angle != writtenAngle_ ? std::optional(angle * kDegreesPerRadian) : std::nullopt);
    writingPose_ = false;
    writtenPosition_ = position;
    writtenAngle_ = angle;
    // Taken after the write, so the version that write produced counts as already synced.
    syncedPoseVersion_ = transform.PoseVersion();
}

void RigidBody::Forget() {
    if (body_ != nullptr) GetTransform().OnPoseChanged().RemoveListener<&RigidBody::HandlePoseChanged>(this);
    world_ = nullptr;
    // Only dropped, not destroyed: the world frees its own bodies. With body_ null, later setters
    // just store values and OnDestroy returns at once.
    body_ = nullptr;
    colliders_.clear();
}

}  // namespace engine
