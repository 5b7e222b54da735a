#pragma once

#include "ui/CoinClaimButton.h"

namespace engine {
class Transform;
}

namespace orchard {

struct DesignerData;

/// The words of a popup's free-coin claim, templates of the "game" table: the button's caption,
/// the line under it while claims are left ({0} the count) and once none is ({0} the time to
/// wait), and the mark on the button that the claim is free (none without one).
struct CoinClaimTexts {
    const char* caption = nullptr;
    const char* claimsLeft = nullptr;
    const char* nextClaim = nullptr;
    const char* freeMark = nullptr;
};

/// A popup's free-coin button with the line under it, its top edge `top` below the top of
/// `frame`: the coin and the words leading, the video that pays them at the far end, the badge
/// that says claims are left. Returns the claim, which lives on the button.
CoinClaimButton& AddCoinClaim(engine::Transform& frame, float top, DesignerData& data, const CoinClaimTexts& texts, CoinClaimButton::Counter counter);

}  // namespace orchard
