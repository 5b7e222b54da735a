/*
 * Copies the solid colliders of the running scenes into plain values in the units Box2D takes:
 * radians and world lengths. The walk goes over each object's components, and the two converters
 * turn a box without a body, or a circle on its own dynamic body, into an entry. A solid box or
 * circle arranged otherwise ends the whole snapshot with a `Failure`.
 */
#include "bench/PhysicsSnapshot.h"

#include <cmath>
#include <numbers>
#include <string>

#include "bench/Failure.h"
#include "engine/Services.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace orchard::bench {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Scales each axis on its own and keeps the sign, so a mirrored object mirrors its offset.
// Rotation is left out because the body's angle already turns the shape's centre.
engine::Vector2 Scaled(engine::Vector2 offset, engine::Vector2 scale) { return {offset.x * scale.x, offset.y * scale.y}; }

StaticBoxShape BoxOf(const engine::BoxCollider& collider) {
    const engine::Transform& transform = collider.GetTransform();
    const engine::Vector2 scale = transform.LossyScale();
    // Half sizes drop the sign of the scale, offsets keep it: size (2, 1) with offset (1, 0) at
    // scale (-3, 2) gives half size (3, 1) and centre (-3, 0).
    return {.position = transform.Position().XY(),
            .angleRadians = transform.Rotation() * kRadiansPerDegree,
            .center = Scaled(collider.Offset(), scale),
            .halfSize = {0.5f * collider.Size().x * std::fabs(scale.x), 0.5f * collider.Size().y * std::fabs(scale.y)},
            .friction = collider.Friction(),
            .restitution = collider.Bounciness()};
}

// Place and scale come from the body's transform, which is also the collider's because
// `SnapshotPhysics` lets through only circles on the body's own object.
DynamicCircleBody CircleOf(const engine::CircleCollider& collider, const engine::RigidBody& body) {
    const engine::Transform& transform = body.GetTransform();
    return {.position = transform.Position().XY(),
            .angleRadians = transform.Rotation() * kRadiansPerDegree,
            .velocity = body.Velocity(),
            .angularVelocityRadians = body.AngularVelocity() * kRadiansPerDegree,
            .linearDamping = body.LinearDamping(),
            .angularDamping = body.AngularDamping(),
            .gravityScale = body.GravityScale(),
            .fixedRotation = body.FixedRotation(),
            .awake = body.IsAwake(),
            .center = Scaled(collider.Offset(), transform.LossyScale()),
            .radius = collider.WorldRadius(),
            .density = collider.Density(),
            .friction = collider.Friction(),
            .restitution = collider.Bounciness()};
}

[[noreturn]] void Unsupported(const engine::Collider& collider, const char* why) {
    throw Failure("the solid collider on \"" + collider.GetObject().Name() + "\" " + why + "; Box2D alone would step other bodies");
}

}  // namespace

PhysicsSnapshot SnapshotPhysics() {
    PhysicsSnapshot snapshot;
    snapshot.gravity = engine::GetPhysics().Gravity();
    snapshot.fixedStep = engine::GetTime().FixedDeltaTime();
    for (const engine::Object* object : engine::GetScenes().Objects()) {
        for (const auto& component : object->Components()) {
            const auto* collider = dynamic_cast<const engine::Collider*>(component.get());
            // Skipped before the arrangement checks, so a trigger or a collider out of the
            // simulation can't make the snapshot fail.
            if (collider == nullptr || !collider->IsInSimulation() || collider->IsTrigger()) continue;
            const engine::RigidBody* body = collider->AttachedRigidBody();
            if (const auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) {
                // A box entry has no velocity, damping or density, so it can only stand for
                // something that never moves.
                if (body != nullptr) Unsupported(*collider, "is a box on a body");
                snapshot.boxes.push_back(BoxOf(*box));
            } else if (const auto* circle = dynamic_cast<const engine::CircleCollider*>(collider)) {
                if (body == nullptr || body->Type() != engine::BodyType::Dynamic) Unsupported(*collider, "is a circle without a dynamic body");
                if (&body->GetObject() != object) Unsupported(*collider, "sits on a child of its body");
                snapshot.circles.push_back(CircleOf(*circle, *body));
            }
        }
    }
    return snapshot;
}

}  // namespace orchard::bench
