#pragma once

#include "engine/core/Component.h"

namespace engine {
class Task;
}

namespace orchard {

/// Switches its object off once `duration` of game time has passed since it was switched on: a
/// celebration shown by activating it goes away by itself.
class ParticleEffect : public engine::Component {
public:
    explicit ParticleEffect(float duration) : duration_(duration) {}

protected:
    void OnEnable() override;

private:
    engine::Task Co_Expire();

    float duration_;
};

}  // namespace orchard
