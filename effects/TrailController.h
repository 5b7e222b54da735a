#pragma once

#include "engine/core/Component.h"

namespace orchard {

/// Lengthens its trail with the game's age: every frame a trail point lasts as many seconds as
/// unscaled seconds have passed since the game started.
class TrailController : public engine::Component {
protected:
    void Update() override;
};

}  // namespace orchard
