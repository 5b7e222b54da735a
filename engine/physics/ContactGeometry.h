#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Vector.h"

class b2Contact;

namespace engine {

/// Where a pair of solid colliders touches after a step: the contact points and the normal, worked
/// out from Box2D's contact the first time someone reads them in that step. Most contacts are
/// never asked, and Box2D's world manifold costs a normalisation and a transform per point.
class ContactGeometry {
public:
    static constexpr int kMaxPoints = 2;

    /// The contact began touching; `lowIsA` tells whether its fixture A is the pair's low side.
    void Touch(b2Contact& contact, bool lowIsA);
    /// A new step moved the bodies: what was read before is stale.
    void Expire() { known_ = false; }
    /// Reads the contact now unless this step's geometry is known already; a later read must
    /// not find the contact gone or the bodies changed, so callers settle before either happens.
    void Settle();
    /// The contact stopped touching or is going away; settle first to keep this step's geometry.
    void Part() { contact_ = nullptr; }

    [[nodiscard]] bool IsTouching() const { return contact_ != nullptr; }
    /// Whether `contact` is the one touching now.
    [[nodiscard]] bool Holds(const b2Contact& contact) const { return contact_ == &contact; }
    /// In world units; settles, and is empty when the contact went away unsettled.
    [[nodiscard]] std::span<const Vector2> Points();
    /// Unit normal from the low side towards the high side; settles.
    [[nodiscard]] Vector2 LowToHigh();
    /// The high side's velocity minus the low side's, now, in world units per second; while touching.
    [[nodiscard]] Vector2 HighMinusLowVelocity() const;

private:
    b2Contact* contact_ = nullptr;
    std::array<Vector2, kMaxPoints> points_{};
    Vector2 lowToHigh_;
    std::uint8_t pointCount_ = 0;
    bool lowIsA_ = true;
    bool known_ = false;
};

}  // namespace engine
