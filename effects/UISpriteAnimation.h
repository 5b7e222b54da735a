#pragma once

#include <memory>
#include <vector>

#include "effects/Flipbook.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Task;
}  // namespace engine

namespace orchard {

/// A flipbook on a user-interface image: its sprites one after another over `duration`, once or
/// looping, fading by its alpha curve; a step of one physics-step length every frame, the first
/// when it is switched on.
class UISpriteAnimation : public engine::Component {
public:
    UISpriteAnimation(std::vector<std::shared_ptr<const engine::Sprite>> sprites, float duration, bool loop, engine::Curve alphaCurve)
        : flipbook_(std::move(sprites), duration, std::move(alphaCurve)), loop_(loop) {}

protected:
    void OnEnable() override;

private:
    engine::Task Co_Play();

    Flipbook flipbook_;
    bool loop_;
    engine::Image* target_ = nullptr;
};

}  // namespace orchard
