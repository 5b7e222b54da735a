#pragma once

#include <string_view>

namespace orchard {

/// The kinds of objects the pool keeps. `Fruit1` to `Fruit11` have the numbers of `FruitKind`
/// `One` to `Eleven`, so a fruit kind is used directly as its pool kind.
enum class ObjectPoolKind : int {
    Fruit1, Fruit2, Fruit3, Fruit4, Fruit5, Fruit6, Fruit7, Fruit8, Fruit9, Fruit10, Fruit11,
    CloudEffect, Particle, Particle2, Coin, CoinText,
    End
};

inline constexpr int kObjectPoolKindCount = static_cast<int>(ObjectPoolKind::End);

/// The enumeration name ("Fruit3", "CloudEffect"); empty for a number outside the kinds.
[[nodiscard]] std::string_view NameOf(ObjectPoolKind kind);

}  // namespace orchard
