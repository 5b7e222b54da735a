#pragma once

namespace orchard {

/// The physics layer of fruits, named "Fruit": contacts with other layers never merge, and the
/// last chance picks fruits on this layer only.
inline constexpr int kFruitLayer = 10;

}  // namespace orchard
