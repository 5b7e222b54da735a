#pragma once

namespace engine {
class Engine;
}

namespace orchard::bench {

struct DrawnFrames {
    /// Median over rounds of one frame's wall time, drawing included.
    double frameMicroseconds = 0.0;
    double allocationsPerFrame = 0.0;
};

/// Times frames of play with every frame drawn (`SetDrawing(true)`), after a few that warm the
/// pictures and glyph pages up.
[[nodiscard]] DrawnFrames TimeDrawnFrames(engine::Engine& engine);

}  // namespace orchard::bench
