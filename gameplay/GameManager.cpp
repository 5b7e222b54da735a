/*
 * Runs the frame-by-frame play of one game: dealing, aiming, dropping, pausing and restarting. A
 * fruit travels from the next kind to the hand in Reload, follows the touch through Aim, and
 * becomes the falling fruit in Drop, which empties the hand and so starts the cooldown for the
 * next deal. Input only records a target position; FixedUpdate moves the held fruit, the cat and
 * the guide line to it. Start raises the reload flag, and the first Update deals a fruit before it
 * loads the stored game.
 */
#include "gameplay/GameManager.h"

#include <algorithm>
#include <cmath>

#include "ads/AdManager.h"
#include "effects/ObjectShaker.h"
#include "effects/Tween.h"
#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "framework/Saturating.h"
#include "framework/Variables.h"
#include "gameplay/Deadline.h"
#include "gameplay/DottedLine.h"
#include "gameplay/Fruit.h"
#include "gameplay/ObjectPool.h"
#include "online/ShareManager.h"
#include "sdk/vibration/Vibrator.h"
#include "settings/AudioManager.h"
#include "ui/LetterBox.h"
#include "ui/PopupManager.h"

namespace orchard {

// The kind given in the setup becomes the first fruit in the hand, because the first Reload moves
// the next kind there. The default ad callback looks the ad manager up when it is called, not at
// construction.
GameManager::GameManager(const Setup& setup)
    : setup_(setup), nextFruitKind_(setup.firstNextFruit), showRewardedAd_([](std::function<void()> rewarded) {
          return AdManager::Instance()->ShowRewardedAd(std::move(rewarded));
      }) {}

void GameManager::OnSingletonAwake() { engine::GetTime().SetTargetFrameRate(kFramesPerSecond); }

// Each listener added here has its counterpart in OnDisable; keep the two lists alike, or a
// disabled manager would still be called.
void GameManager::OnEnable() {
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnRewardedClosed().AddListener<&GameManager::OnRewardedClosed>(this);
        ads->OnRewardedFailed().AddListener<&GameManager::OnRewardedFailed>(this);
    }
}

void GameManager::OnDisable() {
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnRewardedClosed().RemoveListener<&GameManager::OnRewardedClosed>(this);
        ads->OnRewardedFailed().RemoveListener<&GameManager::OnRewardedFailed>(this);
    }
}

// The four markers must be set in the setup, as they are read without a check. They are read anew
// on each call, so a moved marker counts at once.
float GameManager::DropY() const { return setup_.dropline->Position().y; }
float GameManager::DropLeftX() const { return setup_.dropLeft->Position().x; }
float GameManager::DropRightX() const { return setup_.dropRight->Position().x; }
float GameManager::BottomY() const { return setup_.bottomLine->Position().y; }

// With 1024 steps a unit, 0.3 becomes 307.2, rounds to 307 and gives 0.2998046875.
float GameManager::AimStepNearest(float x) { return std::round(x * kAimStepsPerUnit) / kAimStepsPerUnit; }

void GameManager::Start() {
    lastDropPosition_ = {lastPosition_.x, DropY(), 0.0f};
    mainCamera_ = engine::Camera::Main();
    letterBox_ = engine::GetScenes().FindComponent<LetterBox>();
    reloadFlag_ = true;
    if (setup_.line) setup_.line->GetObject().SetActive(false);
    for (Tween* doge : setup_.doges) {
        if (doge) doge->Preload();
    }
}

void GameManager::Update() {
    Reload();
    HandleInput();
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        // Load waits until Reload has used up the flag raised in Start, so that first deal cannot
        // replace what a restore puts in place.
        Load();
    }
    AutosaveWhenDue();
}

// Deals when the flag is up, otherwise runs the cooldown while the hand is empty. Passing the
// cooldown only raises the flag, so the fruit arrives on the following Update. A deal returns
// before the drop timer grows, which gives the new fruit its full delay.
void GameManager::Reload() {
    const float delta = engine::GetTime().DeltaTime();
    if (reloadFlag_) {
        reloadFlag_ = false;
        currentFruitKind_ = nextFruitKind_;
        curFruit_ = HoldNewFruit(currentFruitKind_, lastDropPosition_.x);
        ChooseNextFruit();
        reloadTick_ = 0.0f;
        dropTick_ = 0.0f;
        return;
    }
    if (curFruit_ == nullptr) {
        reloadTick_ += delta;
        if (reloadTick_ > setup_.reloadCooldown) {
            reloadFlag_ = true;
            reloadTick_ = 0.0f;
        }
    }
    dropTick_ += delta;
}

// Returns null when the pool or its object is lacking; the hand then stays empty and Reload tries
// again after another cooldown. Speed, rotation and gravity are reset because a pooled fruit may
// bring them from earlier use, while its own depth is kept.
Fruit* GameManager::HoldNewFruit(ObjectPoolKind kind, float x) {
    ObjectPool* pool = ObjectPool::Instance();
    engine::Object* object = pool ? pool->Allocate(kind) : nullptr;
    Fruit* fruit = object ? object->GetComponent<Fruit>() : nullptr;
    if (fruit == nullptr) return nullptr;
    engine::Transform& transform = fruit->GetTransform();
    const float depth = transform.Position().z;
    transform.SetPosition({x, DropY(), depth});
    transform.SetLocalEulerAngles({});
    fruit->Rigid().SetGravityScale(0.0f);
    fruit->Rigid().SetVelocity({});
    fruit->Collider().SetEnabled(false);
    fruit->SetState(FruitState::Died);
    return fruit;
}

// The random number is cast straight to a kind, so the kinds that can be dealt must be numbered
// from 0 without gaps.
void GameManager::ChooseNextFruit() { SetNextFruit(static_cast<ObjectPoolKind>(engine::GetRandom().Range(0, kDealtKindCount))); }

void GameManager::SetNextFruit(ObjectPoolKind kind) {
    nextFruitKind_ = kind;
    onNextFruitChanged_.Invoke(static_cast<int>(kind));
}

// The order of the checks matters: an open popup returns before the countdown, so ignored frames
// are used up only while no popup is open.
void GameManager::HandleInput() {
    if (PopupManager::IsOpenPopup()) return;
    if (uiTouchCount_ > 0) {
        --uiTouchCount_;
        return;
    }
    const engine::Input& input = engine::GetInput();
    if (input.TouchCount() == 0) return;
    const engine::UiSystem& ui = engine::GetUi();
    if (ui.IsPointerOverUi() || ui.SelectedObject() != nullptr) return;
    const engine::Touch& touch = input.GetTouch(0);
    // While a fruit is being picked, only the release of a touch counts, and nothing falls through
    // to aiming or dropping.
    if (duringLastChance_) {
        if (touch.phase == engine::TouchPhase::Ended) PickFruitToReplace(touch.position);
        return;
    }
    // The rest of the last chance runs paused, and a touch then must neither aim nor drop.
    if (lastChanceSequenceFlag_) return;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
        case engine::TouchPhase::Moved:
            Aim(touch.position);
            break;
        case engine::TouchPhase::Ended:
            Drop();
            break;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled:
            break;
    }
}

// Stores the target only; the fruit moves in the next FixedUpdate. The scale serves as the radius,
// so with walls at -2 and 2 and a radius of 0.5, a touch at 1.8 aims at 1.5.
void GameManager::Aim(engine::Vector2 screenPosition) {
    if (curFruit_ == nullptr || mainCamera_ == nullptr) return;
    lineVisible_ = true;
    lastPosition_ = mainCamera_->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
    const engine::Transform& held = curFruit_->GetTransform();
    const float parentScale = held.Parent() ? held.Parent()->LocalScale().x : 1.0f;
    const float radius = held.LocalScale().x * parentScale;
    // Snapping comes before the clamp: the other way round, rounding could push the fruit slightly
    // into a wall.
    float x = AimStepNearest(lastPosition_.x);
    // Left first, then right: in a box narrower than the fruit the right wall wins.
    if (x < DropLeftX() + radius) x = DropLeftX() + radius;
    if (x > DropRightX() - radius) x = DropRightX() - radius;
    lastPosition_.x = x;
    lastDropPosition_ = {x, DropY(), held.Position().z};
}

void GameManager::FixedUpdate() {
    if (setup_.line) {
        engine::Object& line = setup_.line->GetObject();
        if (lineVisible_) {
            setup_.line->SetLocalTarget({0.0f, -(DropY() - setup_.bottomLine->Position().y), 0.0f});
            // The time is compared before it grows: with steps of 0.02 s the fourth step sees
            // 0.06, passes 0.05 and shows the line. A quick tap therefore does not flash it.
            if (lineVisibleTick_ > kLineVisibleDelay && !line.ActiveSelf()) line.SetActive(true);
            lineVisibleTick_ += engine::GetTime().FixedDeltaTime();
        } else {
            if (line.ActiveSelf()) line.SetActive(false);
            lineVisibleTick_ = 0.0f;
        }
    }
    PlaceHeldFruit();
    if (setup_.cat) setup_.cat->SetPosition({lastDropPosition_.x, lastDropPosition_.y, setup_.cat->Position().z});
}

void GameManager::PlaceHeldFruit() {
    if (curFruit_ == nullptr) return;
    engine::Transform& transform = curFruit_->GetTransform();
    transform.SetPosition({lastDropPosition_.x, lastDropPosition_.y, transform.Position().z});
}

// A release that comes too early leaves the fruit in the hand. Otherwise physics takes over, and
// clearing the held pointer last both stops PlaceHeldFruit from moving the fruit and lets Reload
// start its cooldown.
void GameManager::Drop() {
    if (curFruit_ == nullptr || dropTick_ < kDropDelay) return;
    curFruit_->Rigid().SetGravityScale(1.0f);
    curFruit_->Collider().SetEnabled(true);
    curFruit_->SetNoMergeFlag(false);
    curFruit_->SetState(FruitState::Deadline);
    fallingFruit_ = curFruit_;
    fallingFruitLanded_ = false;
    curFruit_ = nullptr;
    lineVisible_ = false;
    ++stats_.drops;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("drop");
    onFruitDropped_.Invoke();
}

void GameManager::ChangeCurrentFruit(ObjectPoolKind kind) {
    if (curFruit_ != nullptr) {
        if (ObjectPool* pool = ObjectPool::Instance()) pool->Free(curFruit_->GetObject());
        curFruit_ = nullptr;
    }
    // A reload still waiting would deal the next kind over this fruit on the next Update. The
    // announced next kind stays as it is.
    reloadFlag_ = false;
    currentFruitKind_ = kind;
    curFruit_ = HoldNewFruit(kind, lastPosition_.x);
    dropTick_ = 0.0f;
}

// Unlike HoldNewFruit, this places the fruit in its parent's space and leaves the hand alone. The
// result is null when the pool cannot supply a fruit.
Fruit* GameManager::CreateFruit(ObjectPoolKind kind, engine::Vector3 localPosition, engine::Vector3 localEulerAngles) {
    ObjectPool* pool = ObjectPool::Instance();
    engine::Object* object = pool ? pool->Allocate(kind) : nullptr;
    Fruit* fruit = object ? object->GetComponent<Fruit>() : nullptr;
    if (fruit == nullptr) return nullptr;
    fruit->GetTransform().SetLocalPosition(localPosition);
    fruit->GetTransform().SetLocalEulerAngles(localEulerAngles);
    fruit->Collider().SetEnabled(true);
    fruit->Rigid().SetGravityScale(1.0f);
    fruit->DelayMerge();
    return fruit;
}

void GameManager::Pause() {
    engine::GetTime().SetTimeScale(0.0f);
    ++pauseCount_;
    engine::Log::Info("Pause {0}", pauseCount_);
}

void GameManager::Resume() {
    // The count must not go below zero, or a later Pause would be cancelled out. With two pauses
    // held, the first Resume leaves one and time stays stopped.
    if (pauseCount_ == 0) return;
    --pauseCount_;
    engine::Log::Info("Resume {0}", pauseCount_);
    if (pauseCount_ == 0) engine::GetTime().SetTimeScale(1.0f);
}

void GameManager::ForceResume() {
    if (PopupManager* popups = PopupManager::Instance()) popups->CloseAllPopup();
    // Zeroed after the popups close, so any pause or resume made while closing is overridden.
    // Holders of a wiped pause must not resume later, since that would release a pause taken by
    // someone else.
    pauseCount_ = 0;
    engine::GetTime().SetTimeScale(1.0f);
    engine::Log::Info("ForceResume {0}", pauseCount_);
}

// The sequences are abandoned first, so that neither they nor their pauses reach the new game. The
// pointers are dropped along with the cleared fruits, and saving waits until score and box are
// empty. The next kind carries over and becomes the new game's first fruit.
void GameManager::ResetGame() {
    AbandonLastChance();
    AbandonGameOver();
    reloadFlag_ = true;
    isLastChanceUsed_ = false;
    setup_.score->SetValue(0);
    Fruit::Clear();
    curFruit_ = nullptr;
    fallingFruit_ = nullptr;
    setup_.deadline->Clear();
    if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial();
    Save();
    onGameReset_.Invoke();
}

void GameManager::Vibrate(std::int64_t milliseconds) {
    if (setup_.vibration && setup_.vibration->Value()) sdk::Vibrator::Device().Vibrate(milliseconds);
}

void GameManager::Share(const std::string& subject, const std::string& url) {
    if (ShareManager* share = ShareManager::Instance()) share->Share(subject, {}, url);
}

// Gives an empty rectangle without a camera. Corners at (100, 200) and (500, 900) give a width of
// 400 and a height of 700; swapped markers would make both negative.
engine::Rect GameManager::GetBoxArea() const {
    if (mainCamera_ == nullptr) return {};
    const engine::Vector3 lowerLeft = mainCamera_->WorldToScreenPoint(setup_.screenshotLD->Position());
    const engine::Vector3 upperRight = mainCamera_->WorldToScreenPoint(setup_.screenshotRU->Position());
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

void GameManager::ShakeCamera() {
    if (setup_.shaker) setup_.shaker->Shake();
}

// A negative amount spends coins, and the balance stops at zero: 30 coins less 50 leave 0.
void GameManager::IncreaseCoin(std::int32_t amount) { setup_.coin->SetValue(std::max(0, SaturatingAdd(setup_.coin->Value(), amount))); }

void GameManager::SetPreviousCoin() { setup_.coinPrev->SetValue(setup_.coin->Value()); }

// The largest kind only rises. It starts at -1, so a first merge of two fruits of kind 0 sets it
// to 1.
void GameManager::RecordMerge(int kind) {
    ++stats_.merges;
    // The merge makes the next kind; two of the largest make nothing new.
    stats_.largestKind = std::max(stats_.largestKind, std::min(kind + 1, static_cast<int>(FruitKind::Eleven)));
}

// Saves on the way to the background, because a mobile system may end a suspended app without any
// quit call.
void GameManager::OnApplicationPause(bool paused) {
    isApplicationBackground_ = paused;
    if (paused) Save();
}

void GameManager::OnApplicationQuit() { Save(); }

}  // namespace orchard
