/*
 * Rebuilds a snapshot's bodies in a bare `b2World` and steps them. The constructor makes the world
 * with the snapshot's gravity, then adds the boxes before the circles, each in snapshot order.
 * After that the world evolves on its own and takes nothing more from the snapshot.
 */
#include "bench/RawBox2dBox.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/physics/PhysicsWorld.h"

namespace orchard::bench {

namespace {

b2Vec2 ToB2(engine::Vector2 v) { return {v.x, v.y}; }

void AddBox(b2World& world, const StaticBoxShape& box) {
    b2BodyDef body;
    body.type = b2_staticBody;
    body.position = ToB2(box.position);
    body.angle = box.angleRadians;
    b2PolygonShape shape;
    // The shape's own angle is zero because the body already carries the rotation; giving it here
    // too would turn the box twice.
    shape.SetAsBox(box.halfSize.x, box.halfSize.y, ToB2(box.center), 0.0f);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = box.friction;
    fixture.restitution = box.restitution;
    // Box2D clones the shape and copies the definitions, so these locals may go out of scope, and
    // the world owns the new body.
    world.CreateBody(&body)->CreateFixture(&fixture);
}

void AddCircle(b2World& world, const DynamicCircleBody& circle) {
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.position = ToB2(circle.position);
    body.angle = circle.angleRadians;
    body.linearVelocity = ToB2(circle.velocity);
    body.angularVelocity = circle.angularVelocityRadians;
    body.linearDamping = circle.linearDamping;
    body.angularDamping = circle.angularDamping;
    body.gravityScale = circle.gravityScale;
    body.fixedRotation = circle.fixedRotation;
    body.awake = circle.awake;
    b2CircleShape shape;
    shape.m_p = ToB2(circle.center);
    shape.m_radius = circle.radius;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = circle.density;
    fixture.friction = circle.friction;
    fixture.restitution = circle.restitution;
    // Creating the fixture also gives the body its mass and inertia, worked out from the density
    // and the circle's area.
    world.CreateBody(&body)->CreateFixture(&fixture);
}

}  // namespace

RawBox2dBox::RawBox2dBox(const PhysicsSnapshot& snapshot)
    : world_(std::make_unique<b2World>(ToB2(snapshot.gravity))), fixedStep_(snapshot.fixedStep) {
    for (const StaticBoxShape& box : snapshot.boxes) AddBox(*world_, box);
    for (const DynamicCircleBody& circle : snapshot.circles) AddCircle(*world_, circle);
}

// Defined here because the header only declares `b2World`, and `unique_ptr` needs the full type to
// delete it.
RawBox2dBox::~RawBox2dBox() = default;

void RawBox2dBox::Step(int steps) {
    for (int i = 0; i < steps; ++i) world_->Step(fixedStep_, engine::PhysicsWorld::kVelocityIterations, engine::PhysicsWorld::kPositionIterations);
}

}  // namespace orchard::bench
