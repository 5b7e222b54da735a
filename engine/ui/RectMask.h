#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

/// Clips everything below its element to the upright screen box around the element's rectangle:
/// drawing and touches alike, so a scroll view's rows are neither seen nor pressed outside it.
/// Masks inside masks clip to the overlap.
class RectMask : public Component {
public:
    /// What is left of `outer` (nullopt: the whole screen) for the elements below this one; an
    /// empty box hides them. Without a RectTransform the mask clips nothing.
    [[nodiscard]] std::optional<Rect> Clip(std::optional<Rect> outer) const;
};

}  // namespace engine
