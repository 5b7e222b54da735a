/*
 * Names a pool kind by its place in a table that must keep the enumeration's order: 11 gives
 * "CloudEffect", while 16, the value of `End`, gives an empty view.
 */
#include "gameplay/ObjectPoolKind.h"

#include <array>

namespace orchard {

std::string_view NameOf(ObjectPoolKind kind) {
    static constexpr std::array<std::string_view, kObjectPoolKindCount> kNames{
        "Fruit1", "Fruit2", "Fruit3", "Fruit4", "Fruit5", "Fruit6", "Fruit7", "Fruit8", "Fruit9", "Fruit10", "Fruit11",
        "CloudEffect", "Particle", "Particle2", "Coin", "CoinText"};
    const int index = static_cast<int>(kind);
    return index >= 0 && index < kObjectPoolKindCount ? kNames[static_cast<std::size_t>(index)] : std::string_view{};
}

}  // namespace orchard
