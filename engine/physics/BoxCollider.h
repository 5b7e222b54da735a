#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A rectangle centred on the object's position (plus the offset), turned with the object; a
/// trigger box marks a region such as the line fruit must stay below.
class BoxCollider : public Collider {
public:
    /// In the object's local units; 1 by 1 unless set otherwise.
    [[nodiscard]] Vector2 Size() const { return size_; }
    /// Width and height in the object's local units, scaled by the lossy scale; rebuilt at once.
    void SetSize(Vector2 size);

protected:
    b2Fixture* MakeFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placement) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
