#pragma once

namespace orchard {

/// The fruit sizes, smallest first. `One` to `Eleven` occur in play; two `Eleven` fruits merge
/// into nothing, so no `Twelve` is ever made.
enum class FruitKind : int { One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Eleven, Twelve };

inline constexpr int kFruitKindCount = 12;
/// Held and next fruits are dealt from the five smallest kinds.
inline constexpr int kDealtKindCount = 5;

}  // namespace orchard
