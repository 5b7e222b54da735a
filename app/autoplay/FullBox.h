#pragma once

namespace engine {
class Engine;
}

namespace orchard {

/// Fills the game scene's box with rows of small fruit that never merge with each other, about
/// 60 of them, as the figures of a full box are taken on. The game scene has been loaded and not
/// yet run a frame; this runs frames until the fruit may no longer merge.
void FillBox(engine::Engine& engine);

}  // namespace orchard
