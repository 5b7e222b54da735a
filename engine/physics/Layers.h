#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

/// A set of physics layers as bits: bit n stands for layer n.
struct LayerMask {
    static constexpr std::uint32_t All = 0xFFFFFFFFu;
    static constexpr std::uint32_t None = 0u;

    /// The mask holding only `layer` (0 to 31); any other number gives an empty mask.
    [[nodiscard]] static constexpr std::uint32_t Of(int layer) {
        return layer >= 0 && layer < Object::kLayerCount ? 1u << layer : None;
    }
    /// Whether `mask` holds `layer`.
    [[nodiscard]] static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Of(layer)) != 0u; }
};

/// Which pairs of layers collide. Symmetric; every pair collides until told otherwise.
class LayerCollisionMatrix {
public:
    /// Every pair collides.
    LayerCollisionMatrix() { rows_.fill(LayerMask::All); }

    /// Sets both orders of the pair; false (and an error line) for a layer outside 0 to 31.
    bool Set(int a, int b, bool collide);
    /// False for a layer outside 0 to 31.
    [[nodiscard]] bool Collide(int a, int b) const { return LayerMask::Contains(RowOf(a), b); }

private:
    [[nodiscard]] std::uint32_t RowOf(int layer) const {
        return layer >= 0 && layer < Object::kLayerCount ? rows_[static_cast<std::size_t>(layer)] : LayerMask::None;
    }

    std::array<std::uint32_t, Object::kLayerCount> rows_{};
};

}  // namespace engine
