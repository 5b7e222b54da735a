/*
 * Stores each pair of layers in both mirrored rows of the bit matrix, so a lookup may start from
 * either layer.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Assert.h"

namespace engine {

bool LayerCollisionMatrix::Set(int a, int b, bool collide) {
    if (!ORCHARD_CHECK(a >= 0 && a < Object::kLayerCount && b >= 0 && b < Object::kLayerCount,
                       "Physics layers are numbered 0 to 31.")) {
        return false;
    }
    auto& rowA = rows_[static_cast<std::size_t>(a)];
    auto& rowB = rows_[static_cast<std::size_t>(b)];
    if (collide) {
        // For a = 3 and b = 5, row 3 gains bit 5 and row 5 gains bit 3.
        rowA |= LayerMask::Of(b);
        rowB |= LayerMask::Of(a);
    } else {
        rowA &= ~LayerMask::Of(b);
        rowB &= ~LayerMask::Of(a);
    }
    return true;
}

}  // namespace engine
