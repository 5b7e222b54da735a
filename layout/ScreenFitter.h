#pragma once

#include "engine/core/Component.h"

namespace orchard {

/// Sizes its element to the whole screen and parks it one screen to the right, once when it
/// starts, ready to slide in.
class ScreenFitter : public engine::Component {
protected:
    void Start() override;
};

}  // namespace orchard
