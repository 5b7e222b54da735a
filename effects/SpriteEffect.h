#pragma once

#include <memory>
#include <vector>

#include "effects/Flipbook.h"
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace orchard {

/// A pooled flipbook in the world: shows its sprites one after another over `duration` of game
/// time, one step per physics step, fading by its alpha curve, then returns its object to the pool.
class SpriteEffect : public engine::Component {
public:
    SpriteEffect(std::vector<std::shared_ptr<const engine::Sprite>> sprites, float duration, engine::Curve alphaCurve)
        : flipbook_(std::move(sprites), duration, std::move(alphaCurve)) {}

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    Flipbook flipbook_;
    engine::SpriteRenderer* target_ = nullptr;
};

}  // namespace orchard
