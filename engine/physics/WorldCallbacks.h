#pragma once

#include <box2d/b2_world_callbacks.h>

namespace engine {

class ContactEvents;
class LayerCollisionMatrix;

/// What Box2D calls back during a step: the layer filter, and the begin and end of touching,
/// which are only recorded (Box2D forbids changing the world from here).
class WorldCallbacks final : public b2ContactListener, public b2ContactFilter {
public:
    /// Both must outlive the Box2D world these callbacks are installed in.
    WorldCallbacks(ContactEvents& contacts, const LayerCollisionMatrix& layers) : contacts_(contacts), layers_(layers) {}

    /// Whether the layers of the two fixtures' objects collide.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    ContactEvents& contacts_;
    const LayerCollisionMatrix& layers_;
};

}  // namespace engine
