#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace orchard {

/// Picks its animator's variant: when enabled it sets the animator's integer "Anim" to `anim`.
class AnimationController : public engine::Component {
public:
    explicit AnimationController(int anim) : anim_(anim) {}

protected:
    void OnEnable() override;

private:
    int anim_;
};

}  // namespace orchard
