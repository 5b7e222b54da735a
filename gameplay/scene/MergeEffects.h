#pragma once

#include "engine/scene/Prefab.h"

namespace orchard {

/// The pool's recipe of a merge's puff: a ring of shaded puffs that opens out and fades.
[[nodiscard]] engine::Prefab CloudPrefab();
/// The pool's recipe of a merge's sparkles, which the merge tints after the merged kind.
[[nodiscard]] engine::Prefab SparklePrefab();
/// The pool's recipe of a merge's juice drops, which the merge colours after the merged kind.
[[nodiscard]] engine::Prefab JuicePrefab();
/// Builds the layer of the merges' "+N" in the active scene, with its `ScorePops`.
void BuildScorePops();

}  // namespace orchard
