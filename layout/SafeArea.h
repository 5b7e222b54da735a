#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace orchard {

/// The part of `area` above a band `band` pixels high at its bottom (screen pixels from the
/// bottom-left); a band taller than the area leaves an empty area at its top.
[[nodiscard]] engine::Rect ReserveBottom(engine::Rect area, float band);

/// Fits its element into the screen's safe area when it starts: the anchors become the safe
/// area's fractions of the screen, so the panel keeps clear of notches and rounded corners. A
/// screen under a banner also leaves the banner's band at the bottom free. It does not follow a
/// later change of the safe area; only a screen of a new size (a desktop window resized: a phone
/// keeps its screen) fits it again, as a start at that size would.
class SafeArea : public engine::Component {
public:
    /// `reservedBottom`, when given: the screen pixels above the safe area's bottom edge to keep
    /// clear, for the screen as it is.
    explicit SafeArea(float (*reservedBottom)() = nullptr) : reservedBottom_(reservedBottom) {}

    [[nodiscard]] engine::Vector2 MinAnchor() const { return minAnchor_; }
    [[nodiscard]] engine::Vector2 MaxAnchor() const { return maxAnchor_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();
    void OnResized(int width, int height);

    float (*reservedBottom_)();
    bool started_ = false;
    engine::Vector2 minAnchor_;
    engine::Vector2 maxAnchor_{1.0f, 1.0f};
};

}  // namespace orchard
