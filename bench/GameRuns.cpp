/*
 * Launches the game binary as a child process and turns its printed summary and process figures
 * into two results: autoplay speed with peak memory, and cold start time. Both go through one
 * helper that gives every launch its own data folder, so no saved state carries over between runs.
 */
#include "bench/GameRuns.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "bench/ChildRun.h"
#include "bench/Failure.h"
#include "bench/Median.h"
#include "gameplay/scene/InGameScene.h"
#include "tests/common/TemporaryFolder.h"

namespace orchard::bench {

namespace {

constexpr int kAutoplaySeconds = 120;
constexpr int kColdStarts = 5;
constexpr ScreenSize kColdStartSize{1080, 2400};

/// Runs the game binary in a fresh data folder and returns the run and its summary line.
std::pair<ChildRun, nlohmann::json> RunGame(std::vector<std::string> arguments) {
    const testing::TemporaryFolder folder;
    arguments.insert(arguments.end(), {"--data-dir", folder.Path().string()});
    ChildRun run = RunChild(ORCHARD_GAME_BINARY, arguments, folder.Path() / "stderr.txt");
    // With exceptions off, unparsable output yields a discarded value, which is not an object, so
    // broken text and JSON of another kind both end in the Failure below.
    nlohmann::json summary = nlohmann::json::parse(run.output, nullptr, false);
    if (!summary.is_object()) throw Failure("the game printed no summary line but: " + run.output);
    return {std::move(run), std::move(summary)};
}

}  // namespace

AutoplayRun RunAutoplay(ScreenSize size) {
    const auto [run, summary] = RunGame({"--headless", "--autoplay", "--seconds", std::to_string(kAutoplaySeconds), "--seed", "1", "--size",
                                          size.Name()});
    const double seconds = summary.value("seconds", 0.0);
    if (seconds < kAutoplaySeconds) throw Failure("the autoplay run at " + size.Name() + " stopped early: " + run.output);
    // 120 game seconds played in 4 wall seconds give a factor of 30; the wall time includes the
    // process's start and exit.
    return {.realtimeFactor = seconds / run.wallSeconds, .peakRssMib = run.peakRssMib};
}

double ColdStartMilliseconds() {
    std::vector<double> milliseconds;
    for (int i = 0; i < kColdStarts; ++i) {
        const auto [run, summary] = RunGame({"--headless", "--scene", kInGameSceneName, "--seconds", "0", "--size", kColdStartSize.Name()});
        // The time covers the whole process, so extra frames would be counted as start-up. A
        // missing count reads as 0 and fails here too.
        if (summary.value("frames", 0) != 1) throw Failure("the cold start ran other than one frame: " + run.output);
        milliseconds.push_back(run.wallSeconds * 1e3);
    }
    return Median(milliseconds);
}

}  // namespace orchard::bench
