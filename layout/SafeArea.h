#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace orchard {

/// The part of `area` above a band `band` pixels high at its bottom (screen pixels from the
/// bottom-left); a band taller than the area leaves an empty area at its top.
[[nodiscard]] engine::Rect ReserveBottom(engine::Rect area, float band);

/// Fits its element into the screen's safe area, once when it starts: the anchors become the
/// safe area's fractions of the screen, so the panel keeps clear of notches and rounded corners.
/// A screen under a banner also leaves the banner's band at the bottom free.
class SafeArea : public engine::Component {
public:
    /// `reservedBottom`: screen pixels above the safe area's bottom edge to keep clear.
    explicit SafeArea(float reservedBottom = 0.0f) : reservedBottom_(reservedBottom) {}

    [[nodiscard]] engine::Vector2 MinAnchor() const { return minAnchor_; }
    [[nodiscard]] engine::Vector2 MaxAnchor() const { return maxAnchor_; }

protected:
    void Start() override;

private:
    float reservedBottom_;
    engine::Vector2 minAnchor_;
    engine::Vector2 maxAnchor_{1.0f, 1.0f};
};

}  // namespace orchard
