#include <algorithm>
#include <cmath>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "app/GameoverShots.h"
#include "app/OnlineSummary.h"
#include "app/PlaySummary.h"
#include "app/RunOptions.h"
#include "app/RunSummary.h"
#include "app/ScriptedTaps.h"
#include "app/StandardOutput.h"
#include "app/WindowMemory.h"
#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/FullBox.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/DesignerData.h"
#include "gameplay/scene/InGameScene.h"
#include "ui/scene/SplashScene.h"
#include "ui/scene/TitleScene.h"

namespace {

volatile std::sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int) { quitSignalled = 1; }

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

// Where the window was when it last closed, at the size `--size` asks for when given.
std::optional<engine::WindowPlacement> RememberedWindow(const orchard::RunOptions& run) {
    std::optional<engine::WindowPlacement> window = orchard::LoadWindowPlacement(run.dataFolder);
    if (window && run.sizeGiven) {
        window->width = run.width;
        window->height = run.height;
    }
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader of the standard output that went away (`orchard | head -c 1`) makes the summary's
    // write fail with its reason, which the run reports, instead of ending the run by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    const orchard::ParsedRunOptions parsed = orchard::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "orchard: %s\n%s", parsed.error.c_str(), orchard::RunOptionsUsage().c_str());
        return 2;
    }
    const orchard::RunOptions& run = *parsed.options;
    if (run.showHelp) return orchard::WriteStandardOutput(orchard::RunOptionsUsage()) ? 0 : 1;

    engine::EngineOptions options;
    options.headless = run.headless;
    options.width = run.width;
    options.height = run.height;
    options.seed = run.seed.value_or(FreshSeed());
    options.dataFolder = run.dataFolder;
    options.assetFolders = {ORCHARD_ART_DIR, ORCHARD_DATA_DIR};
    if (run.audioOut) options.audioOutput = *run.audioOut;
    std::copy(run.safeAreaInsets.begin(), run.safeAreaInsets.end(), options.safeAreaInsets);
    if (!run.headless) options.windowPlacement = RememberedWindow(run);
    engine::Engine engine(options);
    if (!engine.Ok()) return 1;
    // A sound file that cannot even be opened would make the whole run for nothing.
    if (!engine.GetAudio().OutputFileOk()) return 1;
    if (run.gameoverShots && !orchard::GameoverShots::MakeFolder(*run.gameoverShots)) return 1;

    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    orchard::DesignerData data;
    data.Load();
    data.settings.languageForRun = run.language;
    data.adFillForRun = run.ads;
    data.onlineForRun = run.online;
    orchard::RegisterSplashScene(engine.GetScenes(), data);
    orchard::RegisterTitleScene(engine.GetScenes(), data);
    orchard::RegisterInGameScene(engine.GetScenes(), data);
    if (!engine.GetScenes().LoadScene(run.scene.empty() ? orchard::kSplashSceneName : run.scene)) return 2;
    if (run.fill) orchard::FillBox(engine);
    if (run.autoplay) {
        engine::Object& player = engine.GetScenes().CreateObject("Autoplayer");
        engine.GetScenes().DontDestroyOnLoad(player);
        player.AddComponent<orchard::Autoplayer>(options.seed ^ 0x9E3779B97F4A7C15ULL);
    }
    if (!run.taps.empty()) {
        std::vector<orchard::ScheduledTap> taps;
        for (const orchard::RunOptions::Tap& tap : run.taps) {
            // A tap beside the game's column does nothing, as a click there does.
            const engine::Vector2 windowPoint{static_cast<float>(tap.x) + 0.5f, static_cast<float>(run.height - tap.y) - 0.5f};
            if (const std::optional<engine::Vector2> point = engine.GetScreen().WindowToScreen(windowPoint)) taps.push_back({*point, tap.at});
        }
        engine::Object& tapper = engine.GetScenes().CreateObject("ScriptedTaps");
        engine.GetScenes().DontDestroyOnLoad(tapper);
        tapper.AddComponent<orchard::ScriptedTaps>(std::move(taps));
    }

    const orchard::GameoverShots* gameoverShots = nullptr;
    if (run.gameoverShots) {
        engine::Object& shots = engine.GetScenes().CreateObject("GameoverShots");
        engine.GetScenes().DontDestroyOnLoad(shots);
        gameoverShots = &shots.AddComponent<orchard::GameoverShots>(*run.gameoverShots);
    }

    const engine::Time& time = engine.GetTime();
    orchard::RunFrames(engine, [&] {
        if (quitSignalled) engine.GetApplication().Quit();
        return engine.GetApplication().QuitRequested() || (run.seconds && time.UnscaledTime() + 1e-9 >= *run.seconds);
    });
    // The summary's frames and seconds are the run's, without the wait for the leaderboard.
    const std::int64_t frames = time.FrameCount();
    const double seconds = time.UnscaledTime();
    orchard::RefreshLeaderboardAfterPlay(engine);
    engine.NotifyQuit();
    if (const std::optional<engine::WindowPlacement> window = engine.GetWindowPlacement()) orchard::SaveWindowPlacement(run.dataFolder, *window);

    // A run asked for files fails when any of them is not whole (each said why in an error line),
    // and so does one whose summary cannot be printed.
    bool outputsWritten = engine.GetAudio().CloseOutputFile() && (gameoverShots == nullptr || gameoverShots->AllWritten());
    if (run.screenshot) {
        // Drawn again from the final state: a shown window's frame cannot be read back.
        engine.DrawFrame();
        outputsWritten = engine.GetGraphics().SaveFrame(*run.screenshot) && outputsWritten;
    }

    orchard::RunSummary summary;
    summary.Set("frames", frames);
    // Rounded to the microsecond: summed frame lengths carry float noise in the last digits.
    summary.Set("seconds", std::round(seconds * 1e6) / 1e6);
    orchard::AddPlayFigures(summary);
    orchard::AddOnlineFigures(summary, data.cloudData);
    outputsWritten = orchard::WriteStandardOutput(summary.Line() + "\n") && outputsWritten;
    // The scenes refer to the designer data, which goes first; the engine outlives both.
    engine.GetScenes().DestroyAll();
    return outputsWritten ? 0 : 1;
}
