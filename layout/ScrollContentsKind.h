#pragma once

namespace orchard {

/// The direction in which a strip of items scrolls.
enum class ScrollContentsKind { Horizontal = 0, Vertical = 1 };

}  // namespace orchard
