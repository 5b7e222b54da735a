/*
 * Boots the headless engine for tests, filling in the folders and culture the options leave empty,
 * and moves it on frame by frame.
 */
#include "tests/common/EngineHarness.h"

namespace orchard::testing {

engine::EngineOptions ScreenOptions(int width, int height) {
    engine::EngineOptions options;
    options.width = width;
    options.height = height;
    return options;
}

EngineHarness::EngineHarness(engine::EngineOptions options) {
    options.headless = true;
    if (options.dataFolder.empty()) options.dataFolder = freshFolder_.Path();
    dataFolder_ = options.dataFolder;
    if (options.assetFolders.empty()) options.assetFolders = {ORCHARD_TEST_ART_DIR, ORCHARD_TEST_DATA_DIR};
    if (options.culture.empty()) options.culture = "en-US";
    engine_ = std::make_unique<engine::Engine>(options);
}

// Members go in reverse order, so the engine is gone before its fresh folder is removed.
EngineHarness::~EngineHarness() = default;

void EngineHarness::StepFrames(int count) {
    for (int i = 0; i < count; ++i) engine_->Frame();
}

void EngineHarness::StepSeconds(double seconds) {
    // The small margin in the loop keeps rounding in the summed frame times from adding an extra
    // frame.
    const double until = Time().UnscaledTime() + seconds;
    while (Time().UnscaledTime() + 1e-9 < until) engine_->Frame();
}

void EngineHarness::Tap(engine::Vector2 screenPoint) {
    Input().PressFinger(0, screenPoint);
    Input().ReleaseFinger(0, screenPoint);
}

}  // namespace orchard::testing
