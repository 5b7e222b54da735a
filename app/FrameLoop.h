#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace orchard {

/// Runs the engine's frames until `finished` (asked after each frame) says the run is over. On
/// the desktop it returns then. A browser must get control back after every frame, so there the
/// frames run from the page's animation frames and this never returns: the run lasts as long as
/// the page, and everything the caller keeps on its stack stays in place for it.
void RunFrames(engine::Engine& engine, std::function<bool()> finished);

}  // namespace orchard
