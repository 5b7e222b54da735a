#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "framework/Variables.h"
#include "gameplay/Deadline.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameData.h"
#include "gameplay/GameManager.h"
#include "gameplay/SavedGameLimits.h"
#include "online/CloudData.h"

namespace orchard {

namespace {

/// How far under the line a fruit still falling from the drop is saved: a hair, so the restore
/// reads it as below the line and it lands where it would have.
constexpr float kBelowTheLine = 0.01f;

bool IsPlayableKind(std::int32_t kind) { return kind >= 0 && kind <= static_cast<int>(FruitKind::Eleven); }

/// A record whose kinds the game cannot make is as unusable as malformed text.
bool HasPlayableKinds(const GameData& data) {
    if (!IsPlayableKind(data.CurrentFruit) || !IsPlayableKind(data.NextFruit)) return false;
    if (!data.Fruits) return true;
    for (const FruitSaveData& fruit : *data.Fruits) {
        if (!IsPlayableKind(fruit.Kind)) return false;
    }
    return true;
}

float SmallestFruitRadius() {
    float smallest = Fruit::ComputeScale(FruitKind::One);
    for (int kind = 1; kind <= static_cast<int>(FruitKind::Eleven); ++kind) {
        smallest = std::min(smallest, Fruit::ComputeScale(static_cast<FruitKind>(kind)));
    }
    return smallest;
}

bool IsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::size_t FruitCount(const GameData& data) { return data.Fruits ? data.Fruits->size() : 0; }

}  // namespace

void GameManager::WriteGameData(const GameData& data) {
    autosave_.Clear();
    const std::string json = ToJson(data);
    engine::KeyValueStore& store = engine::GetStore();
    store.SetString(kGameDataKey, json);
    if (!store.Flush()) return;
    engine::Log::Info("Saved the game: score {0}, {1} fruits, record {2}", data.Score, FruitCount(data), RecordFingerprint(json));
}

void GameManager::Save() {
    if (!IsRestorable()) {
        engine::Log::Info("Kept the last save: a fruit lies above the deadline, and a restore would read this box as lost");
        return;
    }
    GameData data;
    data.CurrentFruit = static_cast<std::int32_t>(currentFruitKind_);
    data.NextFruit = static_cast<std::int32_t>(nextFruitKind_);
    data.IsLastChanceUsed = isLastChanceUsed_;
    data.Score = setup_.score->Value();
    data.FreeAds = setup_.cloudData && setup_.cloudData->FreeAds;
    int lost = 0;
    for (const Fruit* fruit : Fruit::ActivatedFruits()) {
        if (!IsKeptBySave(*fruit)) continue;
        const engine::Vector3 position = SavedPosition(*fruit);
        const engine::Vector3 rotation = fruit->GetTransform().LocalEulerAngles();
        // The text has no form for a non-finite number, and a fruit the physics lost track of
        // would come back as a fruit at the origin.
        if (!IsFinite(position) || !IsFinite(rotation)) {
            ++lost;
            continue;
        }
        data.Fruits->push_back({static_cast<std::int32_t>(SavedKind(*fruit)), position.x, position.y, position.z, NormalizedDegrees(rotation.x),
                                NormalizedDegrees(rotation.y), NormalizedDegrees(rotation.z)});
    }
    if (lost > 0) engine::Log::Warning("{0} fruits have no finite position or turn; the save leaves them out", lost);
    WriteGameData(data);
}

bool GameManager::IsReturnedToHand(const Fruit& fruit) const {
    // A fruit just dropped and still above the deadline would make the restore throw the whole
    // game away as lost. While nothing is held it is still the current kind, so leaving it out
    // hands it back to the player on restore instead.
    return curFruit_ == nullptr && &fruit == fallingFruit_ && setup_.deadline->IsAbove(fruit);
}

bool GameManager::IsKeptBySave(const Fruit& fruit) const {
    return &fruit != curFruit_ && &fruit != replacementFruit_ && !IsReturnedToHand(fruit);
}

FruitKind GameManager::SavedKind(const Fruit& fruit) const {
    // From the tap on, the picked fruit is as good as the smallest kind that replaces it. Saved as
    // that kind, with the replacement left out while both are there, a restore at any moment of the
    // sequence gives the box the sequence leaves, never the picked fruit again.
    return &fruit == pickedFruit_ ? FruitKind::One : fruit.Kind();
}

engine::Vector3 GameManager::SavedPosition(const Fruit& fruit) const {
    engine::Vector3 position = fruit.GetTransform().LocalPosition();
    // Once the next fruit is held the dropped one can no longer go back to the hand, yet it may
    // still be on its way down through the line. Saved where it is, the restore would read the box
    // as lost; saved just under the line, straight below, it falls the rest of its way after the
    // restore.
    if (&fruit == fallingFruit_ && !fallingFruitLanded_ && setup_.deadline->IsAbove(fruit)) {
        position.y = setup_.deadline->DeadlineY() + fruit.GetTransform().LocalScale().y - kBelowTheLine;
    }
    return position;
}

bool GameManager::IsRestorable() const {
    // The restore throws a box with a fruit wholly above the line away as lost, where play gives
    // such a fruit three seconds to come down. Keeping the last save that the restore takes, a
    // moment older, loses the player far less than writing one that loses the whole game.
    for (const Fruit* fruit : Fruit::ActivatedFruits()) {
        if (!IsKeptBySave(*fruit)) continue;
        if (setup_.deadline->IsAbove(SavedPosition(*fruit).y, Fruit::ComputeScale(SavedKind(*fruit)))) return false;
    }
    return true;
}

int GameManager::FruitsInBox() const {
    int count = 0;
    for (const Fruit* fruit : Fruit::ActivatedFruits()) count += IsKeptBySave(*fruit);
    return count;
}

void GameManager::SaveEmpty() {
    GameData data;
    data.FreeAds = setup_.cloudData && setup_.cloudData->FreeAds;
    WriteGameData(data);
}

BoxLimits GameManager::RestoreLimits() const {
    // The box sits at the origin, so its frame is the world's. Fruits are put back between the
    // walls, from the floor up to the drop line, the highest a fruit in play can be.
    const float width = DropRightX() - DropLeftX();
    const float height = DropY() - BottomY();
    return {DropLeftX(), DropRightX(), BottomY(), DropY(), BoxCapacity(width, height, SmallestFruitRadius())};
}

void GameManager::MarkBoxChanged() { autosave_.MarkChanged(engine::GetTime().UnscaledTime()); }

void GameManager::LandFallingFruit() {
    if (fallingFruitLanded_) return;
    fallingFruitLanded_ = true;
    MarkBoxChanged();
}

void GameManager::AutosaveWhenDue() {
    // A box over the line waits, still due, until the fruit comes down or the game is lost.
    if (autosave_.IsDue(engine::GetTime().UnscaledTime()) && IsRestorable()) Save();
}

void GameManager::Load() {
    const std::string text = engine::GetStore().GetString(kGameDataKey);
    if (text.empty()) return;
    ParsedGameData parsed = ParseGameData(text);
    if (parsed.outcome != ParsedGameData::Outcome::Record) return;
    GameData& data = parsed.data;
    if (!HasPlayableKinds(data)) {
        engine::Log::Error("The saved game names a fruit kind outside One to Eleven; a new game starts");
        return;
    }
    KeepWithinBox(data, RestoreLimits());
    ChangeCurrentFruit(static_cast<ObjectPoolKind>(data.CurrentFruit));
    SetNextFruit(static_cast<ObjectPoolKind>(data.NextFruit));
    isLastChanceUsed_ = data.IsLastChanceUsed;
    setup_.score->SetValue(data.Score);
    if (setup_.cloudData && !setup_.cloudData->IsCloudDataLoaded()) setup_.cloudData->FreeAds = data.FreeAds;
    const auto logRestored = [&](int fruits) {
        engine::Log::Info("Restored the saved game: score {0}, {1} fruits, record {2}", data.Score, fruits, RecordFingerprint(text));
    };
    if (!data.Fruits) {
        logRestored(0);
        return;
    }
    int restored = 0;
    for (const FruitSaveData& saved : *data.Fruits) {
        Fruit* fruit = CreateFruit(static_cast<ObjectPoolKind>(saved.Kind), {saved.PositionX, saved.PositionY, saved.PositionZ},
                                   {saved.RotationX, saved.RotationY, saved.RotationZ});
        if (fruit == nullptr) continue;
        if (setup_.deadline->IsAbove(saved.PositionY, fruit->GetTransform().LocalScale().y)) {
            engine::Log::Warning("The saved game has a fruit above the deadline; a new game starts");
            ResetGame();
            restored = -1;
            break;
        }
        ++restored;
    }
    if (restored >= 0) logRestored(restored);
    onGameDataLoaded_.Invoke();
}

void GameManager::SaveAndQuit() {
    Save();
    Quit();
}

void GameManager::Quit() { engine::GetApplication().Quit(); }

}  // namespace orchard
