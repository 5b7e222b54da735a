#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace orchard {

/// Lays the HUD's bottom row out around the ring of evolution from the buttons shown: each side's
/// buttons at one pitch, the middle of each side's group the same distance from the ring. A hidden
/// button leaves no hole, and a side with fewer buttons (the right one without the debug tools)
/// still balances the other. The buttons are pinned to the middle of the row's bottom edge; the
/// row is laid out again whenever the set of shown buttons changes.
class HudBottomRow : public engine::Component {
public:
    struct Setup {
        /// Each side's buttons, from the ring outwards.
        std::vector<engine::RectTransform*> left;
        std::vector<engine::RectTransform*> right;
        /// From one button's middle to the next one's.
        float pitch = 0.0f;
        /// From the ring's middle to the middle of each side's group.
        float sideMiddle = 0.0f;
    };

    explicit HudBottomRow(Setup setup) : setup_(std::move(setup)) {}

protected:
    void LateUpdate() override;

private:
    /// One bit per button, left side first: set while it is shown.
    [[nodiscard]] unsigned ShownButtons() const;
    void Arrange() const;

    Setup setup_;
    // No set of buttons matches this, so the first frame lays the row out.
    unsigned arranged_ = ~0u;
};

}  // namespace orchard
