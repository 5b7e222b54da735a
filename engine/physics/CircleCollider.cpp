/*
 * Builds a circular Box2D fixture from a local radius and the placement's scale, and reports the
 * radius in world units through the same scaling rule.
 */
#include "engine/physics/CircleCollider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/physics/Box2DBridge.h"

namespace engine {

namespace {

// A circle cannot stretch, so the larger axis wins and mirroring is ignored: radius 0.5 at scale
// (2, -3) gives 1.5.
[[nodiscard]] float Scaled(float radius, Vector2 scale) { return radius * std::max(std::fabs(scale.x), std::fabs(scale.y)); }

}  // namespace

void CircleCollider::SetRadius(float radius) {
    if (!ORCHARD_CHECK(radius >= 0.0f, "A circle's radius is a length in local units, 0 or more.")) return;
    radius_ = radius;
    ShapeChanged();
}

float CircleCollider::WorldRadius() const { return Scaled(radius_, GetTransform().LossyScale()); }

b2Fixture* CircleCollider::MakeFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placement) const {
    b2CircleShape circle;
    circle.m_p = ToB2(placement.center);
    // The lower limit applies to the fixture alone; WorldRadius still reports 0 for a zero radius.
    circle.m_radius = std::max(kSmallestExtent, Scaled(radius_, placement.scale));
    def.shape = &circle;
    return body.CreateFixture(&def);
}

}  // namespace engine
