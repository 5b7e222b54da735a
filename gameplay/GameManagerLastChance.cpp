#include "ads/AdManager.h"
#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/PhysicsLayers.h"
#include "ui/LetterBox.h"
#include "ui/PopupManager.h"

namespace orchard {

namespace {

constexpr float kLetterboxSeconds = 0.5f;
constexpr float kDegenerationSeconds = 1.0f;
constexpr float kReplaceAfterSeconds = 0.5f;
/// The ad manager hands a reward over a frame after the ad network grants it, and a network may
/// grant it just as the ad closes: a close without the reward waits this long for it.
constexpr int kLateRewardFrames = 2;
/// The replacement sits behind the fruit it replaces, so that one whitens and shrinks in front.
constexpr float kReplacementDepthBehind = 1.0f;

using Answer = RewardedAdRequest::Answer;

/// Closing a closed popup still plays its sound and holds back input, so only an open one is closed.
void CloseIfOpen(PopupKind kind) {
    if (PopupManager* popups = PopupManager::Instance(); popups && popups->IsOpenPopup(kind)) popups->ClosePopup(kind);
}

}  // namespace

void GameManager::ActivateLastChance() {
    Pause();
    lastChancePauseHeld_ = true;
    isLastChanceUsed_ = true;
    lastChanceSequenceFlag_ = true;
    lastChanceRewarded_ = false;
    const int ticket = ++lastChanceTicket_;
    // The ad's end is heard through the ad manager's events: without it no ad could ever end.
    if (AdManager::Instance() == nullptr) {
        FailLastChance();
        return;
    }
    // Through the instance, not this controller: the ad may outlast the scene.
    const auto grant = [ticket] {
        if (GameManager* game = Instance()) game->GrantLastChance(ticket);
    };
    for (const RewardedAdRequest::HeldAnswer& held : lastChanceAd_.Ask([&] { return showRewardedAd_(grant); })) {
        if (held.answer == Answer::Failed) {
            OnRewardedFailed(held.id);
        } else {
            OnRewardedClosed(held.id);
        }
    }
}

void GameManager::GrantLastChance(int ticket) {
    // A reward for an abandoned sequence, or one that came after its ad was given up on, grants nothing.
    if (ticket != lastChanceTicket_ || !lastChanceSequenceFlag_ || lastChanceRewarded_) return;
    lastChanceRewarded_ = true;
    ++stats_.lastChances;
    engine::Log::Info("The last chance was rewarded");
    if (letterBox_) {
        letterBox_->LetterboxIn(kLetterboxSeconds, engine::Listener<>::Of<&GameManager::OnLetterboxIn>(this));
    } else {
        OnLetterboxIn();
    }
}

void GameManager::OnLetterboxIn() { duringLastChance_ = true; }

void GameManager::OnLetterboxOut() { lastChanceSequenceFlag_ = false; }

void GameManager::OnRewardedClosed(int id) {
    if (!lastChanceAd_.IsOwn(Answer::Closed, id)) return;
    lastChanceAd_.Forget();
    engine::Log::Info("OnRewardedClosed");
    CloseIfOpen(PopupKind::PopupSettings);
    if (!lastChanceRewarded_) StartTask(Co_AwaitLateReward(lastChanceTicket_));
}

engine::Task GameManager::Co_AwaitLateReward(int ticket) {
    for (int frame = 0; frame < kLateRewardFrames; ++frame) co_await engine::NextFrame();
    if (ticket == lastChanceTicket_ && lastChanceSequenceFlag_ && !lastChanceRewarded_) DeclineLastChance();
}

void GameManager::DeclineLastChance() {
    engine::Log::Info("The rewarded ad closed before its reward; the game ends");
    lastChanceSequenceFlag_ = false;
    ReleaseLastChancePause();
    GameOver();
}

void GameManager::OnRewardedFailed(int id) {
    if (!lastChanceAd_.IsOwn(Answer::Failed, id)) return;
    lastChanceAd_.Forget();
    FailLastChance();
}

void GameManager::FailLastChance() {
    ReleaseLastChancePause();
    CloseIfOpen(PopupKind::PopupSettings);
    CloseIfOpen(PopupKind::PopupLoading);
    lastChanceSequenceFlag_ = false;
    // Its confirmation starts a new game; the chance of this one stays spent.
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(PopupKind::PopupNetworkStatus);
}

void GameManager::ReleaseLastChancePause() {
    if (!lastChancePauseHeld_) return;
    lastChancePauseHeld_ = false;
    Resume();
}

void GameManager::PickFruitToReplace(engine::Vector2 screenPosition) {
    if (mainCamera_ == nullptr) return;
    // The camera looks straight along z at the box, so a ray along its view from the touch is the
    // fruit under the touch. The held fruit touches nothing and cannot be picked.
    const engine::Vector3 world = mainCamera_->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
    const engine::Collider* under = engine::GetPhysics().OverlapPoint({world.x, world.y}, engine::LayerMask::Of(kFruitLayer));
    Fruit* fruit = under ? Fruit::Find(under->GetObject().InstanceId()) : nullptr;
    if (fruit == nullptr) return;
    duringLastChance_ = false;
    pickedFruit_ = fruit;
    // It is leaving play, so it is no longer a dropped fruit that a save could hand back.
    if (fallingFruit_ == fruit) fallingFruit_ = nullptr;
    fruit->Collider().SetEnabled(false);
    fruit->Rigid().SetGravityScale(0.0f);
    fruit->Degeneration(
        kDegenerationSeconds, [this](Fruit& shrunk) { OnPickedFruitShrunk(shrunk); }, [this] { ReplacePickedFruit(); }, kReplaceAfterSeconds);
}

void GameManager::ReplacePickedFruit() {
    if (pickedFruit_ == nullptr) return;
    const engine::Vector3 at = pickedFruit_->GetTransform().LocalPosition();
    // A free fruit like any other: it falls under gravity once the game runs again.
    Fruit* replacement = CreateFruit(ObjectPoolKind::Fruit1, {at.x, at.y, at.z + kReplacementDepthBehind}, {});
    if (replacement == nullptr) return;
    replacement->SetAlpha(0.0f);
    replacementFruit_ = replacement;
    replacement->FadeIn([this] { OnReplacementShown(); });
}

void GameManager::OnPickedFruitShrunk(Fruit& fruit) {
    pickedFruit_ = nullptr;
    replacementFruit_ = nullptr;
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Free(fruit.GetObject());
    MarkBoxChanged();
}

void GameManager::OnReplacementShown() {
    ReleaseLastChancePause();
    duringLastChance_ = false;
    if (letterBox_) {
        letterBox_->LetterboxOut(kLetterboxSeconds, engine::Listener<>::Of<&GameManager::OnLetterboxOut>(this));
    } else {
        OnLetterboxOut();
    }
}

void GameManager::AbandonLastChance() {
    if (!lastChanceSequenceFlag_) return;
    ++lastChanceTicket_;
    lastChanceAd_.Forget();
    duringLastChance_ = false;
    pickedFruit_ = nullptr;
    replacementFruit_ = nullptr;
    ReleaseLastChancePause();
    // The bars move only while the sequence runs, so it lasts the one frame they take to leave.
    if (letterBox_) {
        letterBox_->LetterboxOut(0.0f, engine::Listener<>::Of<&GameManager::OnLetterboxOut>(this));
    } else {
        OnLetterboxOut();
    }
}

}  // namespace orchard
