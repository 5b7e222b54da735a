#include <cmath>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/RunOptions.h"
#include "app/RunSummary.h"
#include "app/demo/DemoScene.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"

namespace {

volatile std::sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int) { quitSignalled = 1; }

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

}  // namespace

int main(int argc, char** argv) {
    const orchard::ParsedRunOptions parsed = orchard::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "orchard: %s\n%s", parsed.error.c_str(), orchard::RunOptionsUsage().c_str());
        return 2;
    }
    const orchard::RunOptions& run = *parsed.options;
    if (run.showHelp) {
        std::fputs(orchard::RunOptionsUsage().c_str(), stdout);
        return 0;
    }

    engine::EngineOptions options;
    options.headless = run.headless;
    options.width = run.width;
    options.height = run.height;
    options.seed = run.seed.value_or(FreshSeed());
    options.dataFolder = run.dataFolder;
    options.assetFolders = {ORCHARD_ART_DIR, ORCHARD_DATA_DIR};
    engine::Engine engine(options);
    if (!engine.Ok()) return 1;

    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    orchard::RegisterDemoScene(engine.GetScenes());
    engine.GetScenes().LoadScene(orchard::kDemoSceneName);

    const engine::Time& time = engine.GetTime();
    do {
        engine.Frame();
        if (quitSignalled) engine.GetApplication().Quit();
    } while (!engine.GetApplication().QuitRequested() && (!run.seconds || time.UnscaledTime() + 1e-9 < *run.seconds));
    engine.NotifyQuit();

    if (run.screenshot) {
        // Drawn again from the final state: a shown window's frame cannot be read back.
        engine.GetGraphics().RenderFrame();
        engine::SavePng(engine.GetGraphics().ReadPixels(), *run.screenshot);
    }

    orchard::RunSummary summary;
    summary.Set("frames", time.FrameCount());
    // Rounded to the microsecond: summed frame lengths carry float noise in the last digits.
    summary.Set("seconds", std::round(time.UnscaledTime() * 1e6) / 1e6);
    std::printf("%s\n", summary.Line().c_str());
    return 0;
}
