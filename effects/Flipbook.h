#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Sprite.h"

namespace orchard {

/// The clock of a flipbook: which of its pictures shows and how opaque, as steps of time go by.
/// The components that show flipbooks (in the world, on interface images) drive it and put
/// its pictures on their targets.
class Flipbook {
public:
    /// What a step asks of the target.
    struct Step {
        bool ended = false;
        /// The picture to show from now on, or null to keep the one shown.
        std::shared_ptr<const engine::Sprite> show;
        float alpha = 1.0f;
    };

    Flipbook(std::vector<std::shared_ptr<const engine::Sprite>> sprites, float duration, engine::Curve alphaCurve);

    /// Starts over; returns the first picture (null when there are none).
    std::shared_ptr<const engine::Sprite> Restart();
    /// Moves on by `step` seconds. A flipbook that loops takes its next step at once when it wraps,
    /// and goes on from its second picture: the first shows only at the start.
    [[nodiscard]] Step Advance(float step, bool loop);

private:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites_;
    float duration_;
    engine::Curve alphaCurve_;
    float tick_ = 0.0f;
    float tickPerFrame_ = 0.0f;
    float timePerFrame_ = 0.0f;
    float reverse_ = 0.0f;
    int currentFrame_ = 0;
};

}  // namespace orchard
