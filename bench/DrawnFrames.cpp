/*
 * Switches drawing on, runs untimed warm-up frames, then times nine rounds of ten frames and
 * counts allocations across all of them. Drawing is left off on return, whatever it was before.
 */
#include "bench/DrawnFrames.h"

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/Median.h"
#include "bench/Stopwatch.h"
#include "engine/Engine.h"

namespace orchard::bench {

namespace {

constexpr int kWarmFrames = 30;
constexpr int kRounds = 9;
constexpr int kFramesPerRound = 10;

}  // namespace

DrawnFrames TimeDrawnFrames(engine::Engine& engine) {
    engine.SetDrawing(true);
    for (int i = 0; i < kWarmFrames; ++i) engine.Frame();
    std::vector<double> frameMicroseconds;
    // Made room for first: the counted frames must see only the engine's allocations.
    frameMicroseconds.reserve(kRounds);
    const std::uint64_t allocationsBefore = AllocationCount();
    for (int round = 0; round < kRounds; ++round) {
        const Stopwatch stopwatch;
        for (int i = 0; i < kFramesPerRound; ++i) engine.Frame();
        frameMicroseconds.push_back(stopwatch.Microseconds() / kFramesPerRound);
    }
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    engine.SetDrawing(false);
    // Allocations are averaged over all 90 timed frames, not per round: 45 allocations would give
    // 0.5 a frame.
    return {.frameMicroseconds = Median(frameMicroseconds), .allocationsPerFrame = allocations / (kRounds * kFramesPerRound)};
}

}  // namespace orchard::bench
