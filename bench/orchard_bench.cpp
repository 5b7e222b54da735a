// Measures play, drawing, memory and start-up, and prints one JSON line; docs/performance.md says
// what each figure measures, what bounds it and how to reproduce it. Progress goes to the
// standard error stream: the whole run takes minutes.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/RunSummary.h"
#include "bench/BodyPile.h"
#include "bench/Box2dComparison.h"
#include "bench/DrawnFrames.h"
#include "bench/Failure.h"
#include "bench/FullGameBox.h"
#include "bench/GameRuns.h"
#include "bench/SaveLoadTiming.h"
#include "engine/log/Log.h"
#include "gameplay/GameManager.h"

namespace {

using namespace orchard::bench;

constexpr ScreenSize kSmallPhone{540, 960};
constexpr ScreenSize kLargePhone{1080, 2400};

struct ChildFigures {
    AutoplayRun smallPhone;
    AutoplayRun largePhone;
    double coldStartMilliseconds = 0.0;
};

struct Figures {
    Box2dComparison play;
    double pileRatio = 0.0;
    DrawnFrames smallPhoneDrawn;
    DrawnFrames largePhoneDrawn;
    SaveLoadTimes saveLoad;
    int fruits = 0;
    std::optional<ChildFigures> children;
};

void Progress(const std::string& what) { std::fprintf(stderr, "orchard_bench: %s\n", what.c_str()); }

/// Play without drawing beside Box2D alone, drawing at the small phone and the saved game, all on
/// one full box; drawing at the large phone on a box of its own; then the pile of 1,000 bodies.
void MeasurePlay(Figures& figures) {
    BodyPileSetup pile;
    {
        Progress("filling the box at " + kSmallPhone.Name());
        FullGameBox box(kSmallPhone);
        pile = BodyPileSetupOf(box.Data());
        Progress("play beside Box2D alone");
        figures.play = CompareWithRawBox2d(box.Engine(), {});
        figures.fruits = box.Game().FruitsInBox();
        Progress("drawn frames at " + kSmallPhone.Name());
        figures.smallPhoneDrawn = TimeDrawnFrames(box.Engine());
        box.CheckNoGameLost();
        Progress("saving and restoring the box");
        figures.saveLoad = TimeSaveAndLoad(box);
    }
    {
        Progress("filling the box at " + kLargePhone.Name());
        FullGameBox box(kLargePhone);
        Progress("drawn frames at " + kLargePhone.Name());
        figures.largePhoneDrawn = TimeDrawnFrames(box.Engine());
        box.CheckNoGameLost();
    }
    Progress("1,000 bodies beside Box2D alone");
    figures.pileRatio = CompareBodyPileWithRawBox2d(pile).ratio;
}

ChildFigures MeasureChildRuns() {
    ChildFigures figures;
    Progress("120 s of headless autoplay at " + kSmallPhone.Name());
    figures.smallPhone = RunAutoplay(kSmallPhone);
    Progress("120 s of headless autoplay at " + kLargePhone.Name());
    figures.largePhone = RunAutoplay(kLargePhone);
    Progress("cold starts");
    figures.coldStartMilliseconds = ColdStartMilliseconds();
    return figures;
}

/// `value` to `digits` decimals, so the line does not carry timer noise.
double Rounded(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

std::string Line(const Figures& figures) {
    orchard::RunSummary summary;
    summary.Set("frame_us", Rounded(figures.play.frameMicroseconds, 1));
    summary.Set("box2d_ratio", Rounded(figures.play.ratio, 2));
    summary.Set("box2d_ratio_1000", Rounded(figures.pileRatio, 2));
    summary.Set("frame_draw_us_" + kSmallPhone.Name(), Rounded(figures.smallPhoneDrawn.frameMicroseconds, 1));
    summary.Set("frame_draw_us_" + kLargePhone.Name(), Rounded(figures.largePhoneDrawn.frameMicroseconds, 1));
    summary.Set("allocs_per_frame", Rounded(figures.play.allocationsPerFrame, 4));
    // The worse of the two sizes: the goal holds for both.
    summary.Set("allocs_per_frame_draw", Rounded(std::max(figures.smallPhoneDrawn.allocationsPerFrame, figures.largePhoneDrawn.allocationsPerFrame), 4));
    summary.Set("save_us", Rounded(figures.saveLoad.save, 1));
    summary.Set("load_us", Rounded(figures.saveLoad.load, 1));
    if (figures.children) {
        summary.Set("peak_rss_mib", Rounded(figures.children->largePhone.peakRssMib, 1));
        summary.Set("realtime_x_" + kSmallPhone.Name(), Rounded(figures.children->smallPhone.realtimeFactor, 1));
        summary.Set("realtime_x_" + kLargePhone.Name(), Rounded(figures.children->largePhone.realtimeFactor, 1));
        summary.Set("cold_start_ms", Rounded(figures.children->coldStartMilliseconds, 1));
    }
    summary.Set("fruits", figures.fruits);
    return summary.Line();
}

}  // namespace

int main(int argc, char** argv) {
    bool childRuns = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--skip-child-runs") {
            childRuns = false;
        } else {
            std::fprintf(stderr,
                         "usage: orchard_bench [--skip-child-runs]\n"
                         "  --skip-child-runs  leave out the runs of the game binary: peak_rss_mib, realtime_x_*, cold_start_ms\n");
            return argument == "--help" ? 0 : 2;
        }
    }
    engine::Log::SetEchoToStandardError(false);
    try {
        Figures figures;
        // The game runs come first: a child started from this process counts this process's
        // own peak memory until it starts the game, so it must start while that is still small.
        if (childRuns) figures.children = MeasureChildRuns();
        MeasurePlay(figures);
        std::printf("%s\n", Line(figures).c_str());
        return 0;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "orchard_bench: %s\n", failure.what());
        return 1;
    }
}
