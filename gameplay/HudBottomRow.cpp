/*
 * Once a frame the row packs which buttons are shown into a bit mask, and only when that differs
 * from the mask last laid out does it place both sides again, moving buttons along x alone.
 */
#include "gameplay/HudBottomRow.h"

#include "engine/ui/RectTransform.h"

namespace orchard {

namespace {

bool IsShown(const engine::RectTransform* button) { return button && button->GetObject().ActiveSelf(); }

/// Places the shown buttons of one side, `direction` -1 to the left of the ring and 1 to its right.
void ArrangeSide(const std::vector<engine::RectTransform*>& buttons, float direction, float pitch, float sideMiddle) {
    int shown = 0;
    for (const engine::RectTransform* button : buttons) shown += IsShown(button);
    int place = 0;
    for (engine::RectTransform* button : buttons) {
        if (!IsShown(button)) continue;
        // Offsets are centred on zero, so three shown at pitch 100 get -100, 0 and 100, and two
        // get -50 and 50. With sideMiddle 300 the three on the left land at -200, -300 and -400.
        const float fromMiddle = (static_cast<float>(place) - static_cast<float>(shown - 1) * 0.5f) * pitch;
        button->SetAnchoredPosition({direction * (sideMiddle + fromMiddle), button->AnchoredPosition().y});
        ++place;
    }
}

}  // namespace

unsigned HudBottomRow::ShownButtons() const {
    unsigned shown = 0;
    unsigned bit = 1;
    for (const auto* side : {&setup_.left, &setup_.right}) {
        for (const engine::RectTransform* button : *side) {
            if (IsShown(button)) shown |= bit;
            // Hidden and null buttons use up a bit too; otherwise swapping one shown button for
            // another could give the same mask.
            bit <<= 1;
        }
    }
    return shown;
}

void HudBottomRow::LateUpdate() {
    const unsigned shown = ShownButtons();
    if (shown == arranged_) return;
    arranged_ = shown;
    Arrange();
}

void HudBottomRow::Arrange() const {
    ArrangeSide(setup_.left, -1.0f, setup_.pitch, setup_.sideMiddle);
    ArrangeSide(setup_.right, 1.0f, setup_.pitch, setup_.sideMiddle);
}

}  // namespace orchard
