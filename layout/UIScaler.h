#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace orchard {

/// Scales its element with the size of a target element, so a child drawn for one panel size
/// fits the panel at any size.
class UIScaler : public engine::Component {
public:
    UIScaler(engine::RectTransform& target, engine::Vector2 ratio) : target_(target), ratio_(ratio) {}

    /// Scales the element to the target's width and height times the ratio.
    void Fit();

private:
    engine::RectTransform& target_;
    engine::Vector2 ratio_;
};

}  // namespace orchard
