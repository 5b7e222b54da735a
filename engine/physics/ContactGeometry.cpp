/*
 * Caches where a touching pair meets, in terms of its low and high sides, whichever fixture Box2D
 * calls A. Touch takes the contact, and Settle reads it once until Expire or another Touch drops
 * the result. Both getters settle first, so they still answer after Part if the geometry was
 * settled before it.
 */
#include "engine/physics/ContactGeometry.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>

#include "engine/physics/Box2DBridge.h"

namespace engine {

namespace {

[[nodiscard]] Vector2 VelocityOf(const b2Fixture& fixture) { return FromB2(fixture.GetBody()->GetLinearVelocity()); }

}  // namespace

void ContactGeometry::Touch(b2Contact& contact, bool lowIsA) {
    contact_ = &contact;
    lowIsA_ = lowIsA;
    known_ = false;
}

void ContactGeometry::Settle() {
    if (known_ || contact_ == nullptr) return;
    b2WorldManifold manifold;
    contact_->GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B.
    lowToHigh_ = lowIsA_ ? FromB2(manifold.normal) : -FromB2(manifold.normal);
    pointCount_ = static_cast<std::uint8_t>(contact_->GetManifold()->pointCount);
    for (std::size_t i = 0; i < pointCount_; ++i) points_[i] = FromB2(manifold.points[i]);
    known_ = true;
}

std::span<const Vector2> ContactGeometry::Points() {
    Settle();
    if (!known_) return {};
    return {points_.data(), pointCount_};
}

Vector2 ContactGeometry::LowToHigh() {
    Settle();
    return known_ ? lowToHigh_ : Vector2{};
}

Vector2 ContactGeometry::HighMinusLowVelocity() const {
    const Vector2 bMinusA = VelocityOf(*contact_->GetFixtureB()) - VelocityOf(*contact_->GetFixtureA());
    // With A at (1, 0) and B at (3, 0), this gives (2, 0) when A is low and (-2, 0) when B is.
    return lowIsA_ ? bMinusA : -bMinusA;
}

}  // namespace engine
