#pragma once

#include "engine/core/Component.h"

namespace orchard {

/// Fits its element into the screen's safe area, once when it starts: the anchors become the
/// safe area's fractions of the screen, so the panel keeps clear of notches and rounded corners.
class SafeArea : public engine::Component {
public:
    [[nodiscard]] engine::Vector2 MinAnchor() const { return minAnchor_; }
    [[nodiscard]] engine::Vector2 MaxAnchor() const { return maxAnchor_; }

protected:
    void Start() override;

private:
    engine::Vector2 minAnchor_;
    engine::Vector2 maxAnchor_{1.0f, 1.0f};
};

}  // namespace orchard
