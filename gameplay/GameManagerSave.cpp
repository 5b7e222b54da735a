#include <cmath>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/store/KeyValueStore.h"
#include "framework/Variables.h"
#include "gameplay/Deadline.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameData.h"
#include "gameplay/GameManager.h"
#include "online/CloudData.h"

namespace orchard {

namespace {

/// Euler angles as the saved game states them: 0 up to 360 degrees.
float NormalizedDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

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

}  // namespace

void GameManager::WriteGameData(const std::string& json) {
    engine::KeyValueStore& store = engine::GetStore();
    store.SetString(kGameDataKey, json);
    store.Flush();
}

void GameManager::Save() {
    GameData data;
    data.CurrentFruit = static_cast<std::int32_t>(currentFruitKind_);
    data.NextFruit = static_cast<std::int32_t>(nextFruitKind_);
    data.IsLastChanceUsed = isLastChanceUsed_;
    data.Score = setup_.score->Value();
    data.FreeAds = setup_.cloudData && setup_.cloudData->FreeAds;
    for (const Fruit* fruit : Fruit::ActivatedFruits()) {
        if (fruit == curFruit_ || IsReturnedToHand(*fruit)) continue;
        const engine::Vector3 position = fruit->GetTransform().LocalPosition();
        const engine::Vector3 rotation = fruit->GetTransform().LocalEulerAngles();
        data.Fruits->push_back({static_cast<std::int32_t>(fruit->Kind()), position.x, position.y, position.z, NormalizedDegrees(rotation.x),
                                NormalizedDegrees(rotation.y), NormalizedDegrees(rotation.z)});
    }
    WriteGameData(ToJson(data));
}

bool GameManager::IsReturnedToHand(const Fruit& fruit) const {
    // A fruit just dropped and still above the deadline would make the restore throw the whole
    // game away as lost. While nothing is held it is still the current kind, so leaving it out
    // hands it back to the player on restore instead.
    return curFruit_ == nullptr && &fruit == fallingFruit_ && setup_.deadline->IsAbove(fruit);
}

int GameManager::FruitsInBox() const {
    int count = 0;
    for (const Fruit* fruit : Fruit::ActivatedFruits()) count += fruit != curFruit_ && !IsReturnedToHand(*fruit);
    return count;
}

void GameManager::SaveEmpty() {
    GameData data;
    data.FreeAds = setup_.cloudData && setup_.cloudData->FreeAds;
    WriteGameData(ToJson(data));
}

void GameManager::Load() {
    const std::string text = engine::GetStore().GetString(kGameDataKey);
    if (text.empty()) return;
    const ParsedGameData parsed = ParseGameData(text);
    if (parsed.outcome != ParsedGameData::Outcome::Record) return;
    const GameData& data = parsed.data;
    if (!HasPlayableKinds(data)) {
        engine::Log::Error("The saved game names a fruit kind outside One to Eleven; a new game starts");
        return;
    }
    ChangeCurrentFruit(static_cast<ObjectPoolKind>(data.CurrentFruit));
    SetNextFruit(static_cast<ObjectPoolKind>(data.NextFruit));
    isLastChanceUsed_ = data.IsLastChanceUsed;
    setup_.score->SetValue(data.Score);
    if (setup_.cloudData && !setup_.cloudData->IsCloudDataLoaded()) setup_.cloudData->FreeAds = data.FreeAds;
    if (!data.Fruits) return;
    for (const FruitSaveData& saved : *data.Fruits) {
        Fruit* fruit = CreateFruit(static_cast<ObjectPoolKind>(saved.Kind), {saved.PositionX, saved.PositionY, saved.PositionZ},
                                   {saved.RotationX, saved.RotationY, saved.RotationZ});
        if (fruit == nullptr) continue;
        if (saved.PositionY >= setup_.deadline->DeadlineY() + fruit->GetTransform().LocalScale().y) {
            engine::Log::Warning("The saved game has a fruit above the deadline; a new game starts");
            ResetGame();
            break;
        }
    }
    onGameDataLoaded_.Invoke();
}

void GameManager::SaveAndQuit() {
    Save();
    Quit();
}

void GameManager::Quit() { engine::GetApplication().Quit(); }

}  // namespace orchard
