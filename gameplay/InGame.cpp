/*
 * Keeps the in-game HUD in step with the score, the dealt fruit, the skin and the account's best
 * score. Start fills in the first values and then subscribes, and from there events drive the
 * display through the Show methods. Fruits in play raise a highest reached kind that falls back
 * only on a game reset. Two short animations, the next fruit's pop-in and the swell of a reached
 * slot, run as tasks that read their progress from members, so a new event restarts a running one
 * instead of adding a second.
 */
#include "gameplay/InGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "effects/TweenUI.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "gameplay/Fruit.h"
#include "gameplay/FruitSettings.h"
#include "gameplay/GameManager.h"
#include "online/CloudData.h"
#include "online/Platform.h"
#include "settings/AudioManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupShop.h"

namespace orchard {

namespace {

void SetUniformScale(engine::Transform& transform, float scale) { transform.SetLocalScale({scale, scale, scale}); }

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("ingameButton");
}

/// Opens the shop on its first page, the skin page, scrolled to its first card.
void OpenShopOnSkinPage() {
    PopupManager* popups = PopupManager::Instance();
    // The cast of a null popup gives null as well, so one test covers no manager, no popup opened
    // and a popup of another type.
    if (auto* shop = popups ? dynamic_cast<PopupShop*>(popups->OpenPopup(PopupKind::PopupShop)) : nullptr) shop->Navigate(ShopKind::Skin, 0);
}

}  // namespace

void InGame::Awake() {
    // Start returns early without a game controller, and then this is the only time the score is
    // shown.
    if (setup_.score) ShowScore(setup_.score->Value());
}

void InGame::Start() {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    skin_ = game->GetFruitSettings().CurrentSkin();
    ShowSkin();
    if (skin_) skin_->OnValueChanged().AddListener<&InGame::OnSkinChanged>(this);

    if (setup_.scoreText) setup_.scoreText->SetValue("0");
    // The stored best must be on screen before the score is shown: ShowScore compares against the
    // text itself and raises it when the score is higher.
    ShowCloudMaxScore();
    if (setup_.score) ShowScore(setup_.score->Value());
    ShowNextFruit(static_cast<int>(game->NextFruitKind()));
    ShowReached();

    game->OnNextFruitChanged().AddListener<&InGame::ShowNextFruit>(this);
    if (setup_.score) setup_.score->OnValueChanged().AddListener<&InGame::OnScoreChanged>(this);
    game->OnGameDataLoaded().AddListener<&InGame::OnGameDataLoaded>(this);
    game->OnGameReset().AddListener<&InGame::OnGameReset>(this);

    if (setup_.shopButton) setup_.shopButton->OnClick().AddListener<&InGame::OpenShop>(this);
    if (setup_.rankingButton) setup_.rankingButton->OnClick().AddListener<&InGame::OpenRanking>(this);
    if (setup_.settingsButton) setup_.settingsButton->OnClick().AddListener<&InGame::OpenSettings>(this);
#if ORCHARD_DEVELOPMENT
    if (setup_.debugButton) setup_.debugButton->OnClick().AddListener<&InGame::OpenDebug>(this);
#endif
    if (setup_.cloudData) {
        setup_.cloudData->OnLoaded().AddListener<&InGame::ShowCloudMaxScore>(this);
        setup_.cloudData->OnMaxScoreChanged().AddListener<&InGame::ShowMaxScore>(this);
    }
    if (setup_.skinShopButton) setup_.skinShopButton->OnClick().AddListener<&InGame::OpenSkinShop>(this);
    StartTask(Co_HangerLight());
    // Set last, and only on the path that added the listeners, so OnDestroy removes nothing when
    // Start found no controller.
    subscribed_ = true;
}

void InGame::OnDisable() {
    // A task cut short never reaches the line that clears its flag. Left true, the flag would stop
    // ShowNextFruit and PopSlot from starting their animations again. poppingSlot_ is kept, so the
    // next PopSlot can still put a half-swollen slot back to its normal size.
    popInRunning_ = false;
    slotPopRunning_ = false;
}

void InGame::OnDestroy() {
    // The score, the skin and the account record outlive the scene; the controller and the
    // buttons go with it.
    if (!subscribed_) return;
    if (skin_) skin_->OnValueChanged().RemoveListener<&InGame::OnSkinChanged>(this);
    if (setup_.score) setup_.score->OnValueChanged().RemoveListener<&InGame::OnScoreChanged>(this);
    if (setup_.cloudData) {
        setup_.cloudData->OnLoaded().RemoveListener<&InGame::ShowCloudMaxScore>(this);
        setup_.cloudData->OnMaxScoreChanged().RemoveListener<&InGame::ShowMaxScore>(this);
    }
}

void InGame::ShowScore(int score) {
    if (setup_.scoreText == nullptr) return;
    setup_.scoreText->SetValue(std::to_string(score));
    if (setup_.maxScoreText == nullptr) return;
    // The best score on screen follows a game that beats it; the stored one changes at the end.
    const std::string& shown = setup_.maxScoreText->Value();
    int best = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), best);
    // The whole text must parse as a number before it is replaced; an empty, partly numeric or
    // overflowing one stays. With "120" on screen a score of 130 writes "130", while 120 changes
    // nothing.
    if (error == std::errc{} && end == shown.data() + shown.size() && !shown.empty() && best < score) ShowMaxScore(score);
}

void InGame::ShowMaxScore(int maxScore) {
    if (setup_.maxScoreText) setup_.maxScoreText->SetValue(std::to_string(maxScore));
}

void InGame::ShowCloudMaxScore() {
    if (setup_.cloudData) ShowMaxScore(setup_.cloudData->MaxScore);
}

void InGame::OnScoreChanged(int score) {
    ShowScore(score);
    // Every merge scores, and the fruit it made is in play by then.
    ReachFruitsInPlay(true);
}

void InGame::OnGameDataLoaded() {
    if (setup_.score) ShowScore(setup_.score->Value());
    // Fruits put back by a restore are no news to the player, so the row catches up without a
    // swell.
    ReachFruitsInPlay(false);
}

void InGame::OnGameReset() {
    // Kind 0 is the smallest, so -1 marks every slot as not reached.
    reachedKind_ = -1;
    ShowReached();
}

void InGame::ReachFruitsInPlay(bool pop) {
    // Starting from the kind already reached means the result never drops when a fruit merges away
    // or leaves play. With 2 reached and kinds 0 and 4 in play it becomes 4: slots 0 to 4 show as
    // reached, the skipped 3 included, and only slot 4 swells.
    int largest = reachedKind_;
    for (const Fruit* fruit : Fruit::ActivatedFruits()) largest = std::max(largest, static_cast<int>(fruit->Kind()));
    if (largest == reachedKind_) return;
    reachedKind_ = largest;
    ShowReached();
    if (pop) PopSlot(largest);
}

void InGame::ShowReached() {
    for (std::size_t kind = 0; kind < setup_.displays.size(); ++kind) setup_.displays[kind].ShowReached(static_cast<int>(kind) <= reachedKind_);
}

void InGame::PopSlot(int kind) {
    // Co_SlotPop uses the slot's image without checks of its own, so a kind without a slot or an
    // image has to be turned away here.
    if (kind < 0 || static_cast<std::size_t>(kind) >= setup_.displays.size() || setup_.displays[kind].ImageTarget == nullptr) return;
    // A later kind cuts an earlier one's swell short.
    if (poppingSlot_ >= 0) SetUniformScale(setup_.displays[poppingSlot_].ImageTarget->GetTransform(), 1.0f);
    // A running Co_SlotPop reads the slot and the time afresh each frame, so setting both moves it
    // to the new slot from the beginning. A second task would advance the same time twice a frame.
    poppingSlot_ = kind;
    slotPopTime_ = 0.0f;
    if (!slotPopRunning_) StartTask(Co_SlotPop());
}

void InGame::ShowFruit(int kind) {
    const GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    const FruitSkinData* look = game->GetFruitSettings().Look(static_cast<FruitKind>(kind));
    if (look == nullptr) return;
    setup_.next.Show(*look);
}

void InGame::ShowNextFruit(int kind) {
    // Remembered so that ShowSkin can redraw the next fruit when the skin changes.
    currentFruit_ = kind;
    ShowFruit(kind);
    // The next kind is dealt as the held fruit comes into play.
    ReachFruitsInPlay(true);
    // A new next fruit restarts the pop-in from nothing, also when one is still running.
    popInCounter_ = 0.0f;
    if (setup_.next.ImageTarget) SetUniformScale(setup_.next.ImageTarget->GetTransform(), 0.0f);
    if (!popInRunning_) StartTask(Co_PopIn());
}

void InGame::OnSkinChanged(int) { ShowSkin(); }

void InGame::ShowSkin() {
    ShowFruit(currentFruit_);
    const GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    for (std::size_t kind = 0; kind < setup_.displays.size(); ++kind) {
        const FruitSkinData* look = game->GetFruitSettings().Look(static_cast<FruitKind>(kind));
        // A kind the skin has no look for keeps the picture it had.
        if (look == nullptr) continue;
        setup_.displays[kind].Show(*look);
    }
}

engine::Task InGame::Co_PopIn() {
    if (setup_.next.ImageTarget == nullptr) co_return;
    popInRunning_ = true;
    engine::Transform& next = setup_.next.ImageTarget->GetTransform();
    const GameManager* game = GameManager::Instance();
    // Without a controller, or with no cooldown, half is zero; the division below is then skipped
    // and the fruit goes from hidden to full size. With a cooldown of 0.5 s half is 0.25, which
    // the doubled frame time passes after about 0.125 s.
    const float half = game ? game->ReloadCooldown() * 0.5f : 0.0f;
    // Twice the frame time against half the cooldown: full size after a quarter of the cooldown.
    while (popInCounter_ <= half) {
        co_await engine::NextFrame();
        popInCounter_ += engine::GetTime().DeltaTime() * 2.0f;
        SetUniformScale(next, half > 0.0f ? popInCounter_ / half : 0.0f);
    }
    // The last step can overshoot, for example 0.26 / 0.25 = 1.04. The loop ends without another
    // wait, so the exact size replaces it within the same frame.
    SetUniformScale(next, 1.0f);
    popInRunning_ = false;
}

engine::Task InGame::Co_SlotPop() {
    slotPopRunning_ = true;
    while (slotPopTime_ < kSlotPopSeconds) {
        co_await engine::NextFrame();
        slotPopTime_ += engine::GetTime().DeltaTime();
        // Capped at 1 so that a long frame ends the half sine wave at its end, where the sine is
        // back at zero and the slot at its normal size. The peak, kSlotPopScale, comes at t = 0.5.
        const float t = std::min(1.0f, slotPopTime_ / kSlotPopSeconds);
        SetUniformScale(setup_.displays[poppingSlot_].ImageTarget->GetTransform(), 1.0f + (kSlotPopScale - 1.0f) * std::sin(std::numbers::pi_v<float> * t));
    }
    // Tells PopSlot that no slot is left swollen and in need of its size back.
    poppingSlot_ = -1;
    slotPopRunning_ = false;
}

engine::Task InGame::Co_HangerLight() {
    if (setup_.hangerLight == nullptr) co_return;
    engine::Transform& light = setup_.hangerLight->GetTransform();
    while (true) {
        for (const bool growing : {true, false}) {
            float tick = 0.0f;
            // Each half starts again from zero and drops any time left over, so t stays within 0
            // to 1 and the scale never leaves its two limits.
            while (tick <= kHangerLightHalfPeriod) {
                const float t = tick / kHangerLightHalfPeriod;
                SetUniformScale(light, growing ? engine::Lerp(kHangerLightMinScale, kHangerLightMaxScale, t)
                                               : engine::Lerp(kHangerLightMaxScale, kHangerLightMinScale, t));
                co_await engine::NextFrame();
                tick += engine::GetTime().DeltaTime();
            }
        }
    }
}

engine::Vector2 InGame::CoinTarget() const { return setup_.coinIcon ? setup_.coinIcon->ScreenCentre() : engine::Vector2{}; }

void InGame::Tween() {
    // Takes the present coin count as the previous one.
    if (setup_.coinPrev && setup_.coin) setup_.coinPrev->SetValue(setup_.coin->Value());
    if (setup_.redDot) setup_.redDot->GetObject().SetActive(true);
    if (setup_.tween) setup_.tween->TweenScale();
}

void InGame::OpenSettings() {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(PopupKind::PopupSettings);
    PlayButtonSound();
}

void InGame::OpenShop() {
    // Opening the shop here clears the dot that Tween lights; OpenSkinShop leads to the same page
    // but leaves the dot as it is.
    if (setup_.redDot) setup_.redDot->GetObject().SetActive(false);
    OpenShopOnSkinPage();
    PlayButtonSound();
}

void InGame::OpenSkinShop() {
    OpenShopOnSkinPage();
    PlayButtonSound();
}

void InGame::OpenRanking() {
    if (Platform* platform = Platform::Instance()) platform->ShowAllLeaderboardUI();
    PlayButtonSound();
}

#if ORCHARD_DEVELOPMENT
void InGame::OpenDebug() {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(PopupKind::PopupDebug);
    PlayButtonSound();
}
#endif

}  // namespace orchard
