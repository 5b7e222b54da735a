// Measures play on a full box: the cost of a frame without and with drawing, heap allocations
// per frame in steady play, and the time of saving and restoring the game. Prints one JSON line.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/RunSummary.h"
#include "app/autoplay/Autoplayer.h"
#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "gameplay/DesignerData.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "gameplay/scene/InGameScene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFruitCount = 90;
constexpr int kFillKinds = 4;  // One to Four: small enough for a full box to settle below the deadline
// Long enough for the pool to have grown to what play needs at once: it clones only when a
// free list runs empty, and the first merges of larger kinds do that.
constexpr int kSettleFrames = 1200;
constexpr int kMeasuredFrames = 600;
constexpr int kDrawnFrames = 300;
constexpr int kSaveRepeats = 20;
constexpr int kLoadRepeats = 10;

double MicrosecondsSince(Clock::time_point start) { return std::chrono::duration<double, std::micro>(Clock::now() - start).count(); }

/// Rows of small fruit from the floor up, neighbours of different kinds, so most of the box
/// stays full while some merges still happen as it settles.
void FillBox(orchard::GameManager& game, engine::Random& random) {
    const float left = game.DropLeftX() + 0.45f;
    const float right = game.DropRightX() - 0.45f;
    constexpr int kPerRow = 9;
    for (int i = 0; i < kFruitCount; ++i) {
        const int row = i / kPerRow;
        const int column = i % kPerRow;
        const float x = left + (right - left) * static_cast<float>(column) / (kPerRow - 1);
        const float y = game.BottomY() + 0.5f + 0.9f * static_cast<float>(row);
        const auto kind = static_cast<orchard::ObjectPoolKind>((column + 2 * row) % kFillKinds);
        game.CreateFruit(kind, {x, y, 0.0f}, {0.0f, 0.0f, random.Range(0.0f, 360.0f)});
    }
}

double AverageFrameMicroseconds(engine::Engine& engine, int frames) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) engine.Frame();
    return MicrosecondsSince(start) / frames;
}

}  // namespace

int main() {
    engine::Log::SetEchoToStandardError(false);
    std::string folder = (std::filesystem::temp_directory_path() / "orchard-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return 1;

    engine::EngineOptions options;
    options.headless = true;
    options.seed = 7;
    options.dataFolder = folder;
    options.assetFolders = {ORCHARD_ART_DIR, ORCHARD_DATA_DIR};
    engine::Engine engine(options);
    if (!engine.Ok()) return 1;
    orchard::DesignerData data;
    data.Load();
    orchard::RegisterInGameScene(engine.GetScenes(), data);
    engine.GetScenes().LoadScene(orchard::kInGameSceneName);
    engine.Frame();
    orchard::GameManager& game = *orchard::GameManager::Instance();
    engine::Random random(11);
    FillBox(game, random);
    engine.GetScenes().CreateObject("Autoplayer").AddComponent<orchard::Autoplayer>(3);

    engine.SetDrawing(false);
    for (int i = 0; i < kSettleFrames; ++i) engine.Frame();
    const std::uint64_t allocationsBefore = orchard::bench::AllocationCount();
    const double frameMicroseconds = AverageFrameMicroseconds(engine, kMeasuredFrames);
    const double allocationsPerFrame = static_cast<double>(orchard::bench::AllocationCount() - allocationsBefore) / kMeasuredFrames;
    const int fruits = game.FruitsInBox();

    engine.SetDrawing(true);
    const std::uint64_t drawAllocationsBefore = orchard::bench::AllocationCount();
    const double drawFrameMicroseconds = AverageFrameMicroseconds(engine, kDrawnFrames);
    const double drawAllocationsPerFrame = static_cast<double>(orchard::bench::AllocationCount() - drawAllocationsBefore) / kDrawnFrames;

    Clock::time_point start = Clock::now();
    for (int i = 0; i < kSaveRepeats; ++i) game.Save();
    const double saveMicroseconds = MicrosecondsSince(start) / kSaveRepeats;

    double loadMicroseconds = 0.0;
    for (int i = 0; i < kLoadRepeats; ++i) {
        orchard::Fruit::Clear();
        game.SetCurrentFruit(nullptr);
        start = Clock::now();
        game.Load();
        loadMicroseconds += MicrosecondsSince(start);
    }
    loadMicroseconds /= kLoadRepeats;

    orchard::RunSummary summary;
    summary.Set("frame_us", std::round(frameMicroseconds * 10.0) / 10.0);
    summary.Set("frame_draw_us", std::round(drawFrameMicroseconds * 10.0) / 10.0);
    summary.Set("allocs_per_frame", allocationsPerFrame);
    summary.Set("allocs_per_frame_draw", drawAllocationsPerFrame);
    summary.Set("save_us", std::round(saveMicroseconds * 10.0) / 10.0);
    summary.Set("load_us", std::round(loadMicroseconds * 10.0) / 10.0);
    summary.Set("fruits", fruits);
    std::printf("%s\n", summary.Line().c_str());

    engine.GetScenes().DestroyAll();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
