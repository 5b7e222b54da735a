/*
 * Reads a pair's shared geometry for one side, flipping the normal for the low side; without
 * geometry both results are empty.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/ContactGeometry.h"

namespace engine {

std::span<const Vector2> Collision::Points() const {
    if (geometry_ == nullptr) return {};
    return geometry_->Points();
}

Vector2 Collision::Normal() const {
    if (geometry_ == nullptr) return {};
    const Vector2 lowToHigh = geometry_->LowToHigh();
    return ownIsLow_ ? -lowToHigh : lowToHigh;
}

}  // namespace engine
