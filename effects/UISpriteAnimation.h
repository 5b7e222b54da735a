#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Task;
}  // namespace engine

namespace orchard {

/// A flipbook on a user-interface image: its sprites one after another over `duration`, once or
/// looping, fading by its alpha curve; a step of one physics-step length every frame. Sprite 0
/// shows only when it is switched on; a loop goes on from sprite 1.
class UISpriteAnimation : public engine::Component {
public:
    UISpriteAnimation(std::vector<std::shared_ptr<const engine::Sprite>> sprites, float duration, bool loop, engine::Curve alphaCurve)
        : sprites_(std::move(sprites)), duration_(duration), loop_(loop), alphaCurve_(std::move(alphaCurve)) {}

    [[nodiscard]] int CurrentFrame() const { return currentFrame_; }

protected:
    void OnEnable() override;

private:
    engine::Task Co_Play();
    /// One step; false once a flipbook that does not loop has ended.
    bool Step();

    std::vector<std::shared_ptr<const engine::Sprite>> sprites_;
    float duration_;
    bool loop_;
    engine::Curve alphaCurve_;
    engine::Image* target_ = nullptr;
    float tick_ = 0.0f;
    float tickPerFrame_ = 0.0f;
    float timePerFrame_ = 0.0f;
    float reverse_ = 0.0f;
    int currentFrame_ = 0;
};

}  // namespace orchard
