/*
 * Keeps one collider's Box2D fixture in step with its component settings and transform. Enabling
 * attaches the fixture to the nearest rigid body up the hierarchy, or to a static body created for
 * it; disabling ends its contacts and removes it. A non-null fixture_ means attached; settings
 * changed while detached are picked up at the next attach. Pose changes only queue the collider,
 * and SyncFromTransform later rebuilds the fixture if its placement differs. world_ is null before
 * Awake and after OnDestroy or Forget, which makes enabling and disabling do nothing.
 */
#include "engine/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/core/Assert.h"
#include "engine/core/Affine2.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// A placement read back from turned transforms differs from the last one in its lowest bits;
// rebuilding for that would throw away Box2D's warm-started contacts every step.
constexpr float kPlacementTolerance = 1e-4f;
constexpr float kAngleToleranceDegrees = 1e-3f;

[[nodiscard]] bool Near(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) <= kPlacementTolerance && std::fabs(a.y - b.y) <= kPlacementTolerance;
}

}  // namespace

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (fixture_ != nullptr) Reattach();
}

void Collider::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (fixture_ != nullptr) Rebuild(ComputePlacement());
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    if (fixture_ != nullptr) fixture_->SetFriction(friction);
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (fixture_ != nullptr) fixture_->SetRestitution(bounciness);
}

void Collider::SetDensity(float density) {
    if (!ORCHARD_CHECK(density >= 0.0f, "Density is mass per square world unit, 0 or more.")) return;
    density_ = density;
    if (fixture_ == nullptr) return;
    fixture_->SetDensity(density);
    // Box2D keeps the body's old mass after a density change until it is recomputed.
    fixture_->GetBody()->ResetMassData();
}

bool Collider::IsInSimulation() const {
    return fixture_ != nullptr && fixture_->GetBody()->IsEnabled() && IsActiveAndEnabled() && !GetObject().IsDestroyed();
}

void Collider::Awake() {
    world_ = &GetPhysics();
    scenes_ = &GetScenes();
    world_->colliders_.Add(*this);
    scenes_->OnLayerChanged().AddListener<&Collider::HandleLayerChanged>(this);
    GetTransform().OnPoseChanged().AddListener<&Collider::HandlePoseChanged>(this);
}

void Collider::OnEnable() {
    if (world_ != nullptr) Attach();
}

void Collider::OnDisable() {
    if (world_ == nullptr) return;
    Detach(false);
    // Dispatched after the detach, so a partner's exit callback already finds this collider out of
    // the simulation.
    world_->contacts_.Dispatch();
}

void Collider::OnDestroy() {
    scenes_->OnLayerChanged().RemoveListener<&Collider::HandleLayerChanged>(this);
    if (world_ == nullptr) return;
    GetTransform().OnPoseChanged().RemoveListener<&Collider::HandlePoseChanged>(this);
    if (queuedToFollow_) std::erase(world_->collidersToFollow_, this);
    world_->colliders_.Remove(*this);
    world_ = nullptr;
}

RigidBody* Collider::FindRigidBody() const {
    // Not GetComponentInParent: a body being destroyed must not be picked again.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        RigidBody* body = t->GetObject().GetComponent<RigidBody>();
        if (body != nullptr && !ComponentHooks::IsDestroyed(*body)) return body;
    }
    return nullptr;
}

Collider::ShapePlacement Collider::ComputePlacement() const {
    const Transform& own = GetTransform();
    const Transform& bodyTransform = attachedBody_ != nullptr ? attachedBody_->GetTransform() : own;
    // The local poses between this transform and the body's, composed: exact however the body
    // itself moves and turns, so a collider that follows its body never looks changed.
    Affine2 towardsBody;
    float angle = 0.0f;
    for (const Transform* t = &own; t != nullptr && t != &bodyTransform; t = t->Parent()) {
        const Vector3 scale = t->LocalScale();
        towardsBody = Affine2::FromPose(t->LocalPosition().XY(), t->LocalEulerAngles().z, {scale.x, scale.y}).Then(towardsBody);
        angle += t->LocalEulerAngles().z;
    }
    const Vector2 inBody = towardsBody.Apply(offset_);
    // The loop stops short of the body's own transform, so its scale goes in here, while its
    // position and turn stay with the b2Body. With the collider on the body's own object the loop
    // never runs: offset (1, 0) under a lossy scale of (2, 2) gives centre (2, 0).
    const Vector2 bodyScale = bodyTransform.LossyScale();
    return {.center = {inBody.x * bodyScale.x, inBody.y * bodyScale.y}, .angleDegrees = angle, .scale = own.LossyScale()};
}

void Collider::Attach() {
    b2Body* body = nullptr;
    if (RigidBody* rigidBody = FindRigidBody()) {
        attachedBody_ = rigidBody;
        rigidBody->colliders_.push_back(this);
        body = &rigidBody->EnsureBody(*world_);
    } else {
        const Transform& transform = GetTransform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(transform.Position().XY());
        def.angle = transform.Rotation() * kRadiansPerDegree;
        ownBody_ = world_->world_->CreateBody(&def);
        body = ownBody_;
    }
    placement_ = ComputePlacement();
    fixture_ = BuildFixture(*body);
    seenPoseVersion_ = GetTransform().PoseVersion();
}

// Contacts are ended first, while their geometry can still be read; the end-touch calls Box2D
// makes during the destruction then find those pairs ended and do nothing. Destroying a body takes
// its fixture with it, so only a rigid body's fixture is destroyed by itself.
void Collider::Detach(bool includeOwnSide) {
    if (fixture_ == nullptr) return;
    world_->contacts_.EndContactsOf(*this, includeOwnSide);
    if (ownBody_ != nullptr) {
        world_->world_->DestroyBody(ownBody_);
        ownBody_ = nullptr;
    } else {
        fixture_->GetBody()->DestroyFixture(fixture_);
        std::erase(attachedBody_->colliders_, this);
        attachedBody_ = nullptr;
    }
    fixture_ = nullptr;
}

// Attaches again before dispatching because an exit is delivered only to a side that is in the
// simulation, which needs a fixture; dispatching in between would drop this side's own exits.
void Collider::Reattach() {
    Detach(true);
    Attach();
    world_->contacts_.Dispatch();
}

b2Fixture* Collider::BuildFixture(b2Body& body) const {
    b2FixtureDef def;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.density = density_;
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    return MakeFixture(body, def, placement_);
}

// Swaps the fixture on the same body without ending its pairs. They are keyed by collider, not by
// fixture, so if the new shape touches the same partner in the next step, the pair carries on with
// no exit or second enter.
void Collider::Rebuild(const ShapePlacement& placement) {
    b2Body& body = *fixture_->GetBody();
    // The new fixture's contacts are judged in the coming step, and Box2D only updates contacts
    // with an awake body: wake whatever touched the old one, or a resting pair would seem to part.
    for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        const b2Contact& contact = *edge->contact;
        if (contact.IsTouching() && (contact.GetFixtureA() == fixture_ || contact.GetFixtureB() == fixture_)) edge->other->SetAwake(true);
    }
    body.SetAwake(true);
    body.DestroyFixture(fixture_);
    placement_ = placement;
    fixture_ = BuildFixture(body);
}

void Collider::Refilter() {
    if (fixture_ == nullptr) return;
    fixture_->Refilter();
    // Box2D skips contacts whose bodies are all asleep, so without this a resting pair could keep
    // its old filter result.
    fixture_->GetBody()->SetAwake(true);
}

void Collider::HandleLayerChanged(Object& object) {
    if (&object == &GetObject()) Refilter();
}

void Collider::HandlePoseChanged() {
    // Detached, it finds its placement afresh when it attaches again.
    if (queuedToFollow_ || fixture_ == nullptr || (attachedBody_ != nullptr && attachedBody_->IsMovingShapesRigidly())) return;
    queuedToFollow_ = true;
    world_->collidersToFollow_.push_back(this);
}

void Collider::SyncFromTransform() {
    queuedToFollow_ = false;
    if (fixture_ == nullptr) return;
    const Transform& transform = GetTransform();
    if (transform.PoseVersion() == seenPoseVersion_) return;
    seenPoseVersion_ = transform.PoseVersion();
    // A static collider's placement is measured from its own transform, so moving or turning it
    // only shifts this body; a rebuild below then comes from a change of scale.
    if (ownBody_ != nullptr) ownBody_->SetTransform(ToB2(transform.Position().XY()), transform.Rotation() * kRadiansPerDegree);
    const ShapePlacement placement = ComputePlacement();
    // Compared with the placement the fixture was built at, not the last one seen, so small drifts
    // add up: steps of 0.00004 along x pass twice and rebuild on the third, at 0.00012.
    if (!Near(placement.center, placement_.center) || !Near(placement.scale, placement_.scale) ||
        std::fabs(placement.angleDegrees - placement_.angleDegrees) > kAngleToleranceDegrees) {
        Rebuild(placement);
    }
}

// OnDestroy returns early once world_ is null, so the pose listener is removed here; scenes_ stays
// because OnDestroy still needs it for the layer listener.
void Collider::Forget() {
    GetTransform().OnPoseChanged().RemoveListener<&Collider::HandlePoseChanged>(this);
    world_ = nullptr;
    attachedBody_ = nullptr;
    ownBody_ = nullptr;
    fixture_ = nullptr;
}

}  // namespace engine
