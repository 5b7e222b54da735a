#pragma once

#include <array>

#include "bench/Box2dComparison.h"

namespace orchard {
struct DesignerData;
}

namespace orchard::bench {

/// What the pile takes from the game: the fruit's materials and sizes and the physics step.
struct BodyPileSetup {
    float friction = 0.0f;
    float bounciness = 0.0f;
    float density = 0.0f;
    float fixedStep = 0.0f;
    /// World radii of the four smallest fruit, which the bodies take in turn.
    std::array<float, 4> radii{};
};

[[nodiscard]] BodyPileSetup BodyPileSetupOf(const DesignerData& data);

/// 1,000 bodies do not fit the game's box, so this is the engine alone at that scale: 1,000 plain
/// objects, each a RigidBody with a CircleCollider of a fruit's size and materials, in rows
/// just apart above the floor of a box of static BoxColliders 52 units wide, compared with Box2D
/// alone stepping the same bodies. Every round starts from a freshly loaded scene and lets the rows
/// fall onto each other for a second, so all rounds time the same settling pile, awake throughout.
/// Runs its own headless engine; no other may run meanwhile.
[[nodiscard]] Box2dComparison CompareBodyPileWithRawBox2d(const BodyPileSetup& setup);

}  // namespace orchard::bench
