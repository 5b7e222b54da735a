/*
 * Runs engine frames, at least one, asking `finished` after each.
 */
#include "app/FrameLoop.h"

#include "engine/Engine.h"

namespace orchard {

void RunFrames(engine::Engine& engine, std::function<bool()> finished) {
    do {
        engine.Frame();
    } while (!finished());
}

}  // namespace orchard
