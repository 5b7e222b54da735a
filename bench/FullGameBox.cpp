#include "bench/FullGameBox.h"

#include <algorithm>
#include <vector>

#include "app/autoplay/Autoplayer.h"
#include "bench/Failure.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/scene/InGameScene.h"

namespace orchard::bench {

namespace {

// With what the player drops, the box holds about 70 during the measured frames, all below the
// deadline.
constexpr int kFruitCount = 62;
constexpr int kFillKinds = 3;  // One to Three: small enough for a full box to stay below the deadline
constexpr int kFruitsPerRow = 9;
constexpr std::uint64_t kEngineSeed = 7;
constexpr std::uint64_t kPlayerSeed = 3;
constexpr std::uint64_t kFillSeed = 11;
// More of any one kind than a full box holds: the pool clones only when a free list runs empty,
// which long play has long since made it do.
constexpr int kPoolReserve = 32;
// Five seconds: the rows have fallen into a heap and the player has dropped a few.
constexpr int kSettleFrames = 300;

void GrowPool(ObjectPool& pool) {
    std::vector<engine::Object*> taken;
    for (int kind = 0; kind < kObjectPoolKindCount; ++kind) {
        for (int i = 0; i < kPoolReserve; ++i) {
            if (engine::Object* object = pool.Allocate(kind)) taken.push_back(object);
        }
    }
    for (engine::Object* object : taken) pool.Free(*object);
}

/// Rows of small fruit from the floor up, neighbours of different kinds.
std::vector<Fruit*> FillBox(GameManager& game) {
    engine::Random random(kFillSeed);
    const float left = game.DropLeftX() + 0.45f;
    const float right = game.DropRightX() - 0.45f;
    std::vector<Fruit*> fruits;
    for (int i = 0; i < kFruitCount; ++i) {
        const int row = i / kFruitsPerRow;
        const int column = i % kFruitsPerRow;
        const float x = left + (right - left) * static_cast<float>(column) / (kFruitsPerRow - 1);
        const float y = game.BottomY() + 0.5f + 0.9f * static_cast<float>(row);
        const auto kind = static_cast<ObjectPoolKind>((column + 2 * row) % kFillKinds);
        if (Fruit* fruit = game.CreateFruit(kind, {x, y, 0.0f}, {0.0f, 0.0f, random.Range(0.0f, 360.0f)})) fruits.push_back(fruit);
    }
    return fruits;
}

/// Small fruit that may merge collapse into a few large ones (90 of them settle to about 30),
/// and that box would not be full: the fill keeps for good the no-merge flag every fruit has in
/// its first moments. Dropped fruit merge with each other as in any game.
void KeepFromMerging(engine::Engine& engine, const std::vector<Fruit*>& fill) {
    while (std::any_of(fill.begin(), fill.end(), [](const Fruit* fruit) { return fruit->NoMergeFlag(); })) engine.Frame();
    // Between frames: merges only happen in a physics step.
    for (Fruit* fruit : fill) fruit->SetNoMergeFlag(true);
}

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
    engine_->Frame();
    GrowPool(*ObjectPool::Instance());
    KeepFromMerging(*engine_, FillBox(Game()));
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
