/*
 * Runs the engine and a bare Box2D copy of its bodies through equal numbers of steps and reduces
 * the rounds to medians. Each round readies the engine, snapshots its physics, then times both
 * sides; the engine's side also counts allocations and checks that its frames matched physics
 * steps one to one.
 */
#include "bench/Box2dComparison.h"

#include <cmath>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/Failure.h"
#include "bench/Median.h"
#include "bench/PhysicsSnapshot.h"
#include "bench/RawBox2dBox.h"
#include "bench/Stopwatch.h"
#include "engine/Engine.h"

namespace orchard::bench {

namespace {

struct EngineRound {
    double microseconds = 0.0;
    std::uint64_t allocations = 0;
};

EngineRound RunEngineFrames(engine::Engine& engine, int frames) {
    const engine::Time& time = engine.GetTime();
    const double gameTimeBefore = time.GameTime();
    const std::uint64_t allocationsBefore = AllocationCount();
    const Stopwatch stopwatch;
    for (int i = 0; i < frames; ++i) engine.Frame();
    const EngineRound round{stopwatch.Microseconds(), AllocationCount() - allocationsBefore};
    // Game time gained divided by the step length gives the steps run; rounding absorbs float
    // error in the sum. 60 frames that add 1.2 s at a step of 0.02 s make 60 steps.
    const auto steps = std::llround((time.GameTime() - gameTimeBefore) / time.FixedDeltaTime());
    if (steps != frames) {
        throw Failure("the engine ran " + std::to_string(steps) + " physics steps in " + std::to_string(frames) +
                      " frames; comparing with Box2D needs one step a frame, with game time running");
    }
    return round;
}

double TimeRawSteps(RawBox2dBox& raw, int steps) {
    const Stopwatch stopwatch;
    raw.Step(steps);
    return stopwatch.Microseconds();
}

}  // namespace

Box2dComparison CompareWithRawBox2d(engine::Engine& engine, const ComparisonPlan& plan) {
    engine.SetDrawing(false);
    std::vector<double> frameMicroseconds;
    std::vector<double> ratios;
    std::uint64_t allocations = 0;
    for (int round = 0; round < plan.rounds; ++round) {
        if (plan.startRound) plan.startRound();
        // Copied before either side runs, so both step from the same state whichever goes first.
        RawBox2dBox raw(SnapshotPhysics());
        EngineRound game;
        double rawMicroseconds = 0.0;
        if (round % 2 == 0) {
            game = RunEngineFrames(engine, plan.framesPerRound);
            rawMicroseconds = TimeRawSteps(raw, plan.framesPerRound);
        } else {
            rawMicroseconds = TimeRawSteps(raw, plan.framesPerRound);
            game = RunEngineFrames(engine, plan.framesPerRound);
        }
        frameMicroseconds.push_back(game.microseconds / plan.framesPerRound);
        // Both sides ran the same number of steps, so the totals can be divided directly: 900
        // against 600 microseconds is 1.5.
        ratios.push_back(game.microseconds / rawMicroseconds);
        allocations += game.allocations;
    }
    return {.frameMicroseconds = Median(frameMicroseconds),
            .ratio = Median(ratios),
            .allocationsPerFrame = static_cast<double>(allocations) / (plan.rounds * plan.framesPerRound)};
}

}  // namespace orchard::bench
