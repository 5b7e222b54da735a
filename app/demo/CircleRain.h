#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class Task;
}

namespace orchard {

/// Drops circles of several sizes into the demo box, one every short while, from random
/// points across its top; a tap drops one more above the finger.
class CircleRain : public engine::Component {
public:
    static constexpr int kCircleCount = 28;
    static constexpr float kSecondsBetweenDrops = 0.12f;

    CircleRain(std::shared_ptr<const engine::Sprite> ball, float halfWidth, float dropHeight)
        : ball_(std::move(ball)), halfWidth_(halfWidth), dropHeight_(dropHeight) {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Task Co_Rain();
    void DropCircle(float x);

    std::shared_ptr<const engine::Sprite> ball_;
    float halfWidth_;
    float dropHeight_;
    int dropped_ = 0;
};

}  // namespace orchard
