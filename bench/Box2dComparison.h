#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace orchard::bench {

/// How the engine's frames and Box2D alone take turns.
struct ComparisonPlan {
    int rounds = 15;
    int framesPerRound = 60;
    /// Readies the engine before each round's copy is taken (a fresh scene, say); may be empty.
    std::function<void()> startRound;
};

/// Medians over the rounds, and allocations over all the engine's measured frames.
struct Box2dComparison {
    /// Wall time of one of the engine's frames, drawing off.
    double frameMicroseconds = 0.0;
    /// The engine's frame per physics step over Box2D's own step of the same bodies.
    double ratio = 0.0;
    double allocationsPerFrame = 0.0;
};

/// Each round copies the engine's bodies into a `RawBox2dBox`, then times the engine's frames
/// (drawing off) and Box2D alone stepping the copy as many times, one after the other, taking
/// turns at going first so neither always finds the caches warm. The machine is shared, so
/// rounds interleave and medians are taken. Throws `Failure` when the engine does not run one
/// physics step a frame: its frames would not be comparable to steps.
[[nodiscard]] Box2dComparison CompareWithRawBox2d(engine::Engine& engine, const ComparisonPlan& plan);

}  // namespace orchard::bench
