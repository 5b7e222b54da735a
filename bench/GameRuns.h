#pragma once

#include "bench/ScreenSize.h"

namespace orchard::bench {

/// How a long headless run of the game binary with the built-in player went.
struct AutoplayRun {
    /// Game seconds per wall second.
    double realtimeFactor = 0.0;
    double peakRssMib = 0.0;
};

/// Runs the game binary headless with the built-in player for 120 game seconds at `size`, seed 1,
/// in a fresh data folder, as a child process of its own. Throws `Failure` when it fails or runs
/// short.
[[nodiscard]] AutoplayRun RunAutoplay(ScreenSize size);

/// Milliseconds from starting the game binary until it has run the game scene's first frame and
/// exited: `--scene InGame --seconds 0` at 1080x2400 in a fresh data folder, the median of a few
/// starts (the file cache is warm after the first). It includes loading the program and its
/// libraries, SDL, the store, the designer data and every picture, building the scene, one drawn
/// frame, and the quit: saving the game, flushing the store and tearing down.
[[nodiscard]] double ColdStartMilliseconds();

}  // namespace orchard::bench
