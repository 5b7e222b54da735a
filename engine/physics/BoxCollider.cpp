/*
 * Builds a rectangular Box2D fixture from a local size and the placement's scale, offset and
 * angle; a new size is checked and stored before ShapeChanged is called.
 */
#include "engine/physics/BoxCollider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/physics/Box2DBridge.h"

namespace engine {

void BoxCollider::SetSize(Vector2 size) {
    if (!ORCHARD_CHECK(size.x >= 0.0f && size.y >= 0.0f, "A box's size is a width and a height in local units, 0 or more.")) return;
    size_ = size;
    ShapeChanged();
}

b2Fixture* BoxCollider::MakeFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placement) const {
    // SetAsBox takes half extents: width 2 at scale -3 gives 0.5 * 2 * 3 = 3. A size or scale of 0
    // falls back to kSmallestExtent.
    const float halfWidth = std::max(kSmallestExtent, 0.5f * size_.x * std::fabs(placement.scale.x));
    const float halfHeight = std::max(kSmallestExtent, 0.5f * size_.y * std::fabs(placement.scale.y));
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight, ToB2(placement.center), placement.angleDegrees * kRadiansPerDegree);
    def.shape = &box;
    // Box2D clones the shape, so the local one may end with this call.
    return body.CreateFixture(&def);
}

}  // namespace engine
