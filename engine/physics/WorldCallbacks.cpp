/*
 * Forwards Box2D's callbacks to the engine: the filter looks up both objects' current layers in
 * the matrix, and touches go to ContactEvents.
 */
#include "engine/physics/WorldCallbacks.h"

#include <box2d/b2_contact.h>

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Layers.h"

namespace engine {

bool WorldCallbacks::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    // This override replaces Box2D's default test of the fixtures' category, mask and group bits.
    return layers_.Collide(ColliderOf(*fixtureA).GetObject().Layer(), ColliderOf(*fixtureB).GetObject().Layer());
}

void WorldCallbacks::BeginContact(b2Contact* contact) { contacts_.OnBeginTouch(*contact); }

void WorldCallbacks::EndContact(b2Contact* contact) { contacts_.OnEndTouch(*contact); }

}  // namespace engine
