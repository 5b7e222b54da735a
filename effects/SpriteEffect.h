#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace orchard {

/// A pooled flipbook in the world: shows its sprites one after another over `duration` of game
/// time, fading by its alpha curve, then returns its object to the pool.
class SpriteEffect : public engine::Component {
public:
    SpriteEffect(std::vector<std::shared_ptr<const engine::Sprite>> sprites, float duration, engine::Curve alphaCurve)
        : sprites_(std::move(sprites)), duration_(duration), alphaCurve_(std::move(alphaCurve)) {}

    [[nodiscard]] int CurrentFrame() const { return currentFrame_; }

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void End();

    std::vector<std::shared_ptr<const engine::Sprite>> sprites_;
    float duration_;
    engine::Curve alphaCurve_;
    engine::SpriteRenderer* target_ = nullptr;
    float tick_ = 0.0f;
    float tickPerFrame_ = 0.0f;
    float timePerFrame_ = 0.0f;
    float reverse_ = 0.0f;
    int currentFrame_ = 0;
};

}  // namespace orchard
