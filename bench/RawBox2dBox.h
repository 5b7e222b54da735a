#pragma once

#include <memory>

#include "bench/PhysicsSnapshot.h"

class b2World;

namespace orchard::bench {

/// Box2D on its own, no engine around it: a `b2World` holding the bodies of a snapshot, stepped
/// at the snapshot's fixed step with the engine's iteration counts. What the engine's physics
/// step costs beyond this is the engine's.
class RawBox2dBox {
public:
    explicit RawBox2dBox(const PhysicsSnapshot& snapshot);
    RawBox2dBox(const RawBox2dBox&) = delete;
    RawBox2dBox& operator=(const RawBox2dBox&) = delete;
    ~RawBox2dBox();

    void Step(int steps);

private:
    std::unique_ptr<b2World> world_;
    float fixedStep_;
};

}  // namespace orchard::bench
