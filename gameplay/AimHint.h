#pragma once

#include "engine/core/Component.h"

namespace engine {
class Task;
class Transform;
}  // namespace engine

namespace orchard {

class VariableBool;

/// The hint of a player's first game: how to aim and drop, with a hand that drags to and fro
/// over a double arrow. It shows until the first fruit is dropped, and from then on never again,
/// as the settings store keeps `seen`. It keeps within the box's walls on any screen (its words
/// fit themselves to its width).
class AimHint : public engine::Component {
public:
    /// Seconds of one sway of the hand there and back, and how far it reaches each way.
    static constexpr float kSwaySeconds = 1.6f;
    static constexpr float kSwayReach = 110.0f;
    /// Room kept between the words and each wall, in the hint's units.
    static constexpr float kWallClearance = 30.0f;

    /// `widest` is the hint's width where the box has room for it.
    AimHint(engine::Transform& hand, VariableBool& seen, float widest) : hand_(hand), seen_(seen), widest_(widest) {}

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnFruitDropped();
    void FitBetweenTheWalls();
    engine::Task Co_Sway();

    engine::Transform& hand_;
    VariableBool& seen_;
    float widest_;
    bool listening_ = false;
};

}  // namespace orchard
