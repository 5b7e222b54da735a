#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "app/GameoverShots.h"
#include "app/PlaySummary.h"
#include "app/RunSummary.h"
#include "app/autoplay/Autoplayer.h"
#include "gameplay/DesignerData.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "gameplay/scene/InGameScene.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/TemporaryFolder.h"

namespace {

constexpr std::uint64_t kPlayerSeed = 5;
// Long enough for the box to fill, merges to cascade and a last-bit difference in any aim to have
// grown into a different game.
constexpr double kPlaySeconds = 60.0;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

/// The game the built-in player plays from a fresh start at `size` for `seconds`, every frame drawn
/// or only those read (none): the run's figures and every fruit in play, its kind, place and turn,
/// exactly. With `gameoverShots`, pictures of its game overs go there and "shots" counts them.
nlohmann::json PlayedGame(ScreenSize size, double seconds = kPlaySeconds, bool drawEveryFrame = false,
                          const std::filesystem::path& gameoverShots = {}) {
    orchard::testing::EngineHarness harness(orchard::testing::ScreenOptions(size.width, size.height));
    harness.Engine().SetDrawing(drawEveryFrame);
    orchard::DesignerData data;
    data.Load();
    orchard::RegisterInGameScene(harness.Scenes(), data);
    harness.Scenes().LoadScene(orchard::kInGameSceneName);
    harness.Spawn<orchard::Autoplayer>("Autoplayer", kPlayerSeed);
    if (!gameoverShots.empty()) {
        EXPECT_TRUE(orchard::GameoverShots::MakeFolder(gameoverShots));
    }
    const orchard::GameoverShots* shots = gameoverShots.empty() ? nullptr : &harness.Spawn<orchard::GameoverShots>("GameoverShots", gameoverShots);
    harness.StepSeconds(seconds);

    orchard::RunSummary summary;
    orchard::AddPlayFigures(summary);
    nlohmann::json game = nlohmann::json::parse(summary.Line());
    if (shots != nullptr) game["shots"] = shots->AllWritten() ? shots->Taken() : -1;
    for (const orchard::Fruit* fruit : orchard::Fruit::ActivatedFruits()) {
        const engine::Transform& transform = fruit->GetTransform();
        game["box"].push_back({static_cast<int>(fruit->Kind()), transform.Position().x, transform.Position().y, transform.Rotation()});
    }
    harness.Scenes().DestroyAll();
    return game;
}

TEST(Autoplayer, PlaysTheSameGameAtEveryScreenSize) {
    const nlohmann::json reference = PlayedGame({540, 960});
    ASSERT_GE(reference["drops"].get<int>(), 20) << "the player hardly played, so the sizes were not compared on a game";
    ASSERT_GE(reference["merges"].get<int>(), 5);
    for (const ScreenSize size : {ScreenSize{1080, 2400}, ScreenSize{1440, 3200}, ScreenSize{1170, 2532}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        EXPECT_EQ(PlayedGame(size).dump(), reference.dump());
    }
}

// Headless runs draw only the frames something reads; drawing must change nothing in the game.
TEST(Autoplayer, PlaysTheSameGameWhetherEveryFrameIsDrawnOrNone) {
    // Shorter than the sizes' comparison: every frame drawn costs time in unoptimized builds.
    constexpr double kDrawnSeconds = 20.0;
    const nlohmann::json undrawn = PlayedGame({540, 960}, kDrawnSeconds, false);
    ASSERT_GE(undrawn["merges"].get<int>(), 3);
    EXPECT_EQ(PlayedGame({540, 960}, kDrawnSeconds, true).dump(), undrawn.dump());
}

// The player answers what a lost game asks (the last chance, the game over and its messages), so
// ten minutes play one whole game after another and none is left paused.
TEST(Autoplayer, PlaysWholeGamesThroughTheirPopups) {
    constexpr double kLongRunSeconds = 600.0;
    const orchard::testing::TemporaryFolder folder;
    const std::filesystem::path shots = folder.Path() / "gameovers";
    const nlohmann::json run = PlayedGame({540, 960}, kLongRunSeconds, false, shots);
    EXPECT_GE(run["games"].get<int>(), 3);
    // Each game over was seen settled on the popup, and pictured.
    EXPECT_EQ(run["shots"].get<int>(), run["games"].get<int>());
    EXPECT_TRUE(std::filesystem::exists(shots / "gameover_03.png"));
    EXPECT_GE(run["last_chances"].get<int>(), 1) << "a last chance taken, and the game went on after its pick";
    EXPECT_GE(run["losses"].get<int>(), run["games"].get<int>());
    EXPECT_GE(run["drops"].get<int>(), 300) << "play went on after each game";
}

}  // namespace
