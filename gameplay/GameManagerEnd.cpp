#include <algorithm>
#include <utility>

#include "ads/AdManager.h"
#include "effects/TimelineController.h"
#include "effects/Tween.h"
#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "framework/Variables.h"
#include "gameplay/Deadline.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "online/CloudData.h"
#include "online/Platform.h"
#include "online/ScreenshotCache.h"
#include "online/ShareManager.h"
#include "settings/AudioManager.h"
#include "ui/PopupManager.h"

namespace orchard {

namespace {

constexpr int kReviewEvery = 3;
constexpr int kLastReviewPrompt = 9;
constexpr float kFlashSeconds = 0.1f;

void Activate(engine::Object* object) {
    if (object) object->SetActive(true);
}

}  // namespace

void GameManager::LoseGame() {
    ++stats_.losses;
    setup_.deadline->Clear();
    Pause();
    if (isLastChanceUsed_) {
        GameOver();
    } else if (PopupManager* popups = PopupManager::Instance()) {
        popups->OpenPopup(PopupKind::PopupLastChance);
    }
    Resume();
}

void GameManager::GameOver() {
    Pause();
    if (setup_.gameoverTimeline) setup_.gameoverTimeline->Play();
}

void GameManager::AbandonGameOver() {
    if (setup_.gameoverTimeline == nullptr || !setup_.gameoverTimeline->IsPlaying()) return;
    // A new game asked for while the game over plays out (the settings' retry) must not have the
    // game-over popup open over it, nor keep the pause the game over took until that popup opened.
    setup_.gameoverTimeline->Stop();
    Resume();
}

void GameManager::EndGame() {
    ++stats_.games;
    if (AdManager* ads = AdManager::Instance()) ads->HideBannerAd();
    SaveEmpty();
    const std::int32_t score = setup_.score->Value();
    // The facade keeps a score the board did not take and reports it again after a sign-in.
    if (Platform* platform = Platform::Instance()) platform->ReportLeaderboard(platform->ScoreLeaderboardId(), score, [](bool) {});
    if (CloudData* record = setup_.cloudData) {
        endedWithNewBest_ = score > record->MaxScore;
        record->MaxScore = std::max(record->MaxScore, score);
        record->AdFlag = true;
        ++record->ClearCount;
        record->Save();
    }
    // A copy: a state change must not disturb the walk.
    const std::vector<Fruit*> fruits = Fruit::ActivatedFruits();
    for (Fruit* fruit : fruits) fruit->SetState(FruitState::Died);
}

void GameManager::TakeScreenshot() {
    if (ShareManager* share = ShareManager::Instance()) share->TakeScreenshot(ScreenshotName(engine::GetApplication().Now()), nullptr);
}

void GameManager::Flash() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("camera");
    if (setup_.flash) StartTask(Co_Flash());
}

engine::Task GameManager::Co_Flash() {
    engine::SpriteRenderer& flash = *setup_.flash;
    const engine::Color original = flash.GetColor();
    flash.GetObject().SetActive(true);
    // Up to the flash colour and back, a tenth of a second each, on unscaled time: the game is
    // paused while it ends.
    for (const auto& [from, to] : {std::pair{setup_.startColor, setup_.endColor}, std::pair{setup_.endColor, setup_.startColor}}) {
        float elapsed = 0.0f;
        for (;;) {
            const float t = std::min(1.0f, elapsed / kFlashSeconds);
            flash.SetColor(engine::Lerp(from, to, t));
            if (t >= 1.0f) break;
            co_await engine::NextFrame();
            elapsed += engine::GetTime().UnscaledDeltaTime();
        }
    }
    flash.SetColor(original.WithAlpha(0.0f));
}

void GameManager::OpenGameoverPopup() {
    Resume();
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr) return;
    popups->OpenPopup(PopupKind::PopupGameover);
    const CloudData* record = setup_.cloudData;
    if (record && record->ClearCount != 0 && record->ClearCount % kReviewEvery == 0 && record->ClearCount <= kLastReviewPrompt && !record->Review) {
        popups->OpenPopup(PopupKind::PopupReview);
    }
}

void GameManager::AnimateDoge01() {
    if (setup_.doges[0]) setup_.doges[0]->DoTween();
}
void GameManager::AnimateDoge02() {
    if (setup_.doges[1]) setup_.doges[1]->DoTween();
}
void GameManager::AnimateDoge03() {
    if (setup_.doges[2]) setup_.doges[2]->DoTween();
}
void GameManager::AnimateDoge04() {
    if (setup_.doges[3]) setup_.doges[3]->DoTween();
}
void GameManager::AnimateDoge04(std::function<void()> callback, std::function<void()> interrupt, float interruptTime) {
    if (setup_.doges[3]) setup_.doges[3]->DoTween(std::move(callback), std::move(interrupt), interruptTime);
}

void GameManager::AnimateFanfare01() { Activate(setup_.fanfare01); }
void GameManager::AnimateFanfare02() { Activate(setup_.fanfare02); }
void GameManager::AnimateFanfare03() { Activate(setup_.fanfare03); }
void GameManager::AnimateFireworks() { Activate(setup_.fireworks); }

}  // namespace orchard
