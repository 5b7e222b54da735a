#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A circle around the object's position (plus the offset).
class CircleCollider : public Collider {
public:
    /// In the object's local units; 0.5 unless set otherwise.
    [[nodiscard]] float Radius() const { return radius_; }
    /// In the object's local units; the shape is rebuilt at once.
    void SetRadius(float radius);
    /// The radius in world units: the local radius times the larger of the lossy scale's |x| and |y|.
    [[nodiscard]] float WorldRadius() const;

protected:
    b2Fixture* MakeFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placement) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
