#include <algorithm>
#include <cmath>
#include <cstdint>
#include <csignal>
#include <cstdio>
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
#include "app/autoplay/Autoplayer.h"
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
    if (run.audioOut) options.audioOutput = *run.audioOut;
    std::copy(run.safeAreaInsets.begin(), run.safeAreaInsets.end(), options.safeAreaInsets);
    engine::Engine engine(options);
    if (!engine.Ok()) return 1;
    // A sound file that cannot even be opened would make the whole run for nothing.
    if (!engine.GetAudio().OutputFileOk()) return 1;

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
    if (run.autoplay) {
        engine::Object& player = engine.GetScenes().CreateObject("Autoplayer");
        engine.GetScenes().DontDestroyOnLoad(player);
        player.AddComponent<orchard::Autoplayer>(options.seed ^ 0x9E3779B97F4A7C15ULL);
    }
    if (!run.taps.empty()) {
        std::vector<orchard::ScheduledTap> taps;
        for (const orchard::RunOptions::Tap& tap : run.taps) {
            taps.push_back({{static_cast<float>(tap.x) + 0.5f, static_cast<float>(run.height - tap.y) - 0.5f}, tap.at});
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

    // A run asked for files fails when any of them is not whole (each said why in an error line).
    bool filesWritten = engine.GetAudio().CloseOutputFile() && (gameoverShots == nullptr || gameoverShots->AllWritten());
    if (run.screenshot) {
        // Drawn again from the final state: a shown window's frame cannot be read back.
        engine.DrawFrame();
        filesWritten = engine.GetGraphics().SaveFrame(*run.screenshot) && filesWritten;
    }

    orchard::RunSummary summary;
    summary.Set("frames", frames);
    // Rounded to the microsecond: summed frame lengths carry float noise in the last digits.
    summary.Set("seconds", std::round(seconds * 1e6) / 1e6);
    orchard::AddPlayFigures(summary);
    orchard::AddOnlineFigures(summary, data.cloudData);
    std::printf("%s\n", summary.Line().c_str());
    // The scenes refer to the designer data, which goes first; the engine outlives both.
    engine.GetScenes().DestroyAll();
    return filesWritten ? 0 : 1;
}
