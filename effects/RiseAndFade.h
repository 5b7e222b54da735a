#pragma once

#include "engine/core/Curve.h"

namespace engine {
class Text;
}

namespace orchard {

/// How a floating number (a payment's or a merge's "+N") looks over the seconds since it
/// appeared: it rises, fades and pops its scale.
struct RiseAndFade {
    /// Canvas units above where it was placed.
    engine::Curve rise;
    engine::Curve alpha;
    engine::Curve scale;

    /// Puts `text` (a child of the element that keeps the number's place) where and how the
    /// curves say at `seconds`.
    void Apply(engine::Text& text, float seconds) const;
};

}  // namespace orchard
