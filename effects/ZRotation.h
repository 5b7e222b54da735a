#pragma once

#include "engine/core/Component.h"

namespace orchard {

/// Turns its element steadily, 50 degrees a second of unscaled time since the game started, so
/// every spinner shows the same angle at the same moment however late it was switched on.
class ZRotation : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 50.0f;

protected:
    void Update() override;
};

}  // namespace orchard
