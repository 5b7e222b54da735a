#include "bench/FullGameBox.h"

#include <cstdint>

#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/FullBox.h"
#include "bench/Failure.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/scene/InGameScene.h"

namespace orchard::bench {

namespace {

constexpr std::uint64_t kEngineSeed = 7;
constexpr std::uint64_t kPlayerSeed = 3;
// Five seconds: the rows have fallen into a heap and the player has dropped a few.
constexpr int kSettleFrames = 300;

}  // namespace

FullGameBox::FullGameBox(ScreenSize size) {
    engine::EngineOptions options;
    options.headless = true;
    options.width = size.width;
    options.height = size.height;
    options.seed = kEngineSeed;
    options.dataFolder = dataFolder_.Path();
    options.assetFolders = {ORCHARD_ART_DIR, ORCHARD_DATA_DIR};
    engine_ = std::make_unique<engine::Engine>(options);
    if (!engine_->Ok()) throw Failure("the engine did not start");
    data_.Load();
    RegisterInGameScene(engine_->GetScenes(), data_);
    engine_->GetScenes().LoadScene(kInGameSceneName);
    engine_->SetDrawing(false);
    FillBox(*engine_);
    player_ = &engine_->GetScenes().CreateObject("Autoplayer").AddComponent<Autoplayer>(kPlayerSeed);
    for (int i = 0; i < kSettleFrames; ++i) engine_->Frame();
}

FullGameBox::~FullGameBox() {
    // The scenes refer to the designer data, which goes first; the engine outlives both.
    engine_->GetScenes().DestroyAll();
}

GameManager& FullGameBox::Game() const { return *GameManager::Instance(); }

void FullGameBox::SetPlaying(bool playing) { player_->SetEnabled(playing); }

void FullGameBox::CheckNoGameLost() const {
    if (Game().Stats().losses > 0) throw Failure("the box overflowed and a game was lost; fill it with fewer fruit");
}

}  // namespace orchard::bench
