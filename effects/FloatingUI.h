#pragma once

#include "engine/core/Component.h"

namespace orchard {

/// Bobs its element back and forth between its starting local position and that position plus
/// `next`, a leg every `onWayTime` seconds, one step per physics step.
class FloatingUI : public engine::Component {
public:
    FloatingUI(engine::Vector3 next, float onWayTime) : next_(next), onWayTime_(onWayTime) {}

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vector3 next_;
    float onWayTime_;
    engine::Vector3 p1_;
    engine::Vector3 p2_;
    bool toOrigin_ = false;
    float tick_ = 0.0f;
};

}  // namespace orchard
