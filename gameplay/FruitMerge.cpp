#include <array>

#include "engine/Services.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "framework/Saturating.h"
#include "framework/Variables.h"
#include "gameplay/CoinPayout.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/ScorePops.h"
#include "settings/AudioManager.h"

namespace orchard {

namespace {

constexpr float kCloudScale = 3.0f;
constexpr float kParticleScale = 6.0f;
constexpr std::int64_t kMillisecondsPerRadius = 10;
constexpr std::int64_t kElevenVibrationMilliseconds = 100;
// How far towards white the sparkles and the puff take the juice colour: they stay light and
// bright over any fruit, with a hint of the kind.
constexpr float kSparkleWhiteness = 0.35f;
constexpr float kCloudWhiteness = 0.8f;

/// What a merge of a kind plays and pays.
struct MergeReward {
    std::array<const char*, 3> sounds;
    int celebration;  // 0 none, else the fanfare (and fireworks for 3)
    std::int32_t coins;
};

MergeReward RewardOf(FruitKind kind) {
    switch (kind) {
        case FruitKind::One:
        case FruitKind::Two:
        case FruitKind::Three: return {{"combine1", nullptr, nullptr}, 0, 0};
        case FruitKind::Eight: return {{"combine3", "doge1", nullptr}, 1, 250};
        case FruitKind::Nine: return {{"combine3", "doge2", nullptr}, 2, 500};
        case FruitKind::Ten: return {{"combine3", "doge3", "firework"}, 3, 2000};
        default: return {{"combine2", nullptr, nullptr}, 0, 0};
    }
}

void PlaySounds(const std::array<const char*, 3>& sounds) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) return;
    for (const char* sound : sounds) {
        if (sound) audio->PlaySFX(sound);
    }
}

/// The cut-in and fanfare of one of the three largest merges (1 to 3); the third adds fireworks.
void Celebrate(GameManager& game, int level) {
    switch (level) {
        case 1:
            game.AnimateDoge01();
            game.AnimateFanfare01();
            break;
        case 2:
            game.AnimateDoge02();
            game.AnimateFanfare02();
            break;
        case 3:
            game.AnimateDoge03();
            game.AnimateFanfare03();
            game.AnimateFireworks();
            break;
        default:
            break;
    }
}

/// Two of the largest kind: every cut-in but the last, every fanfare and the fireworks.
void CelebrateEleven(GameManager& game) {
    game.AnimateDoge01();
    game.AnimateDoge02();
    game.AnimateDoge03();
    game.AnimateFanfare01();
    game.AnimateFanfare02();
    game.AnimateFanfare03();
    game.AnimateFireworks();
}

/// Coins for a merge at a world point, flying from where it shows on the screen.
void PayCoins(std::int32_t amount, engine::Vector2 point, Fruit* merged) {
    CoinPayout* payout = CoinPayout::Instance();
    if (payout == nullptr) return;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint({point.x, point.y, 0.0f}) : engine::Vector3{};
    payout->PayForMerge(amount, {screen.x, screen.y}, merged);
}

engine::Color TowardsWhite(engine::Color color, float whiteness) {
    const auto lift = [whiteness](float channel) { return channel + (1.0f - channel) * whiteness; };
    return {lift(color.r), lift(color.g), lift(color.b), color.a};
}

/// An effect of the pool at a world point, in the colour of the merged kind's juice.
void SpawnEffect(ObjectPool& pool, ObjectPoolKind kind, engine::Vector2 point, float scale, engine::Color color) {
    engine::Object* effect = pool.Allocate(kind);
    if (effect == nullptr) return;
    effect->GetTransform().SetLocalScale({scale, scale, scale});
    effect->GetTransform().SetPosition({point.x, point.y, 0.0f});
    if (auto* burst = effect->GetComponent<engine::ParticleSystem>()) burst->SetColor(color);
    if (auto* picture = effect->GetComponent<engine::SpriteRenderer>()) picture->SetColor(color.WithAlpha(picture->GetColor().a));
}

}  // namespace

bool Fruit::CanCombine(const Fruit& a, const Fruit& b) {
    return a.kind_ == b.kind_ && !a.combineFlag_ && !b.combineFlag_ && !a.noMergeFlag_ && !b.noMergeFlag_;
}

void Fruit::Combine(Fruit& a, Fruit& b, engine::Vector2 point) {
    GameManager* game = GameManager::Instance();
    ObjectPool* pool = ObjectPool::Instance();
    if (game == nullptr || pool == nullptr) return;
    a.combineFlag_ = true;
    b.combineFlag_ = true;
    const FruitKind kind = a.kind_;
    game->RecordMerge(static_cast<int>(kind));

    std::int64_t vibration = kElevenVibrationMilliseconds;
    if (kind == FruitKind::Eleven) {
        CelebrateEleven(*game);
        PlaySounds({"doge1", "doge2", "doge3"});
        PlaySounds({"firework", nullptr, nullptr});
    } else {
        const auto next = static_cast<ObjectPoolKind>(static_cast<int>(kind) + 1);
        Fruit* mergedFruit = nullptr;
        if (engine::Object* merged = pool->Allocate(next)) {
            engine::Transform& transform = merged->GetTransform();
            const float depth = transform.LocalPosition().z;
            const engine::Vector3 local = transform.Parent() ? transform.Parent()->InverseTransformPoint({point.x, point.y, 0.0f})
                                                             : engine::Vector3{point.x, point.y, 0.0f};
            transform.SetLocalPosition({local.x, local.y, depth});
            if (auto* fruit = merged->GetComponent<Fruit>()) {
                mergedFruit = fruit;
                fruit->Collider().SetEnabled(true);
                fruit->Rigid().SetGravityScale(1.0f);
                fruit->DelayMerge();
                vibration = static_cast<std::int64_t>(fruit->Data() ? fruit->Data()->Radius * kMillisecondsPerRadius : 0.0f);
            }
        }
        const MergeReward reward = RewardOf(kind);
        Celebrate(*game, reward.celebration);
        PlaySounds(reward.sounds);
        if (reward.coins > 0) PayCoins(reward.coins, point, mergedFruit);
    }

    const float scale = a.GetTransform().LocalScale().x;
    const engine::Color juice = a.data_ ? a.data_->JuiceColor : engine::Color::White();
    SpawnEffect(*pool, ObjectPoolKind::CloudEffect, point, kCloudScale * scale, TowardsWhite(juice, kCloudWhiteness));
    SpawnEffect(*pool, ObjectPoolKind::Particle, point, kParticleScale * scale, TowardsWhite(juice, kSparkleWhiteness));
    SpawnEffect(*pool, ObjectPoolKind::Particle2, point, kParticleScale * scale, juice);
    const std::int32_t points = GetScore(kind);
    if (ScorePops* pops = ScorePops::Instance()) pops->Show(points, point);
    game->Score().SetValue(SaturatingAdd(game->Score().Value(), points));
    game->MarkBoxChanged();
    pool->Free(a.GetObject());
    pool->Free(b.GetObject());
    game->Vibrate(vibration);
}

void Fruit::LaunchCoins(int count, engine::Vector2 screenPoint) { StartTask(Co_Coin(count, screenPoint)); }

engine::Task Fruit::Co_Coin(int count, engine::Vector2 screenPoint) {
    CoinPayout* payout = CoinPayout::Instance();
    if (payout == nullptr) co_return;
    // The first coin leaves with the merge: a burst always has a coin on its way, whose arrival
    // brings the counter up however soon the fruit leaves play.
    payout->CreateCoin(screenPoint);
    float timer = 0.0f;
    for (int launched = 1; launched < count;) {
        co_await engine::NextFrame();
        timer += engine::GetTime().DeltaTime();
        if (timer <= CoinPayout::kCoinInterval) continue;
        timer = 0.0f;
        payout->CreateCoin(screenPoint);
        ++launched;
    }
}

}  // namespace orchard
