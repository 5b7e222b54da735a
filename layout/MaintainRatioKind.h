#pragma once

namespace orchard {

/// Which side of an element follows the other to keep its proportions.
enum class MaintainRatioKind {
    None = 0,
    /// The width follows the height.
    Horizontal = 1,
    /// The height follows the width.
    Vertical = 2,
    Auto = 3
};

}  // namespace orchard
