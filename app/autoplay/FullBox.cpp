#include "app/autoplay/FullBox.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "gameplay/ObjectPool.h"

namespace orchard {

namespace {

// With what a player drops on top, the box holds about 70, all below the deadline.
constexpr int kFruitCount = 62;
constexpr int kFillKinds = 3;  // One to Three: small enough for a full box to stay below the deadline
constexpr int kFruitsPerRow = 9;
constexpr std::uint64_t kFillSeed = 11;
// More of any one kind than a full box holds: the pool clones only when a free list runs empty,
// which long play has long since made it do.
constexpr int kPoolReserve = 32;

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
std::vector<Fruit*> FillRows(GameManager& game) {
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

void FillBox(engine::Engine& engine) {
    engine.Frame();
    GrowPool(*ObjectPool::Instance());
    KeepFromMerging(engine, FillRows(*GameManager::Instance()));
}

}  // namespace orchard
