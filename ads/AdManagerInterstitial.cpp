/*
 * Carries an interstitial from load to close. ShowInterstitial asks the gate, opens the loading
 * popup and starts Co_Inter, which after the delay shows the ad if the SDK has one ready. Hiding
 * the ad or failing to display it loads the next one, while a failed load goes to the retry
 * back-off. ownAdOnScreen_ is shared with the pause handling and the rewarded ads, and
 * lastInterstitialTime_ feeds the cooldown.
 */
#include "ads/AdManager.h"

#include "engine/Services.h"
#include "engine/core/Format.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "gameplay/GameManager.h"
#include "gameplay/scene/InGameScene.h"
#include "online/Platform.h"
#include "online/ShareManager.h"
#include "sdk/mediation/MediationSdk.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/SceneController.h"

namespace orchard {

void AdManager::RequestInterstitialVid() {
    const engine::Screen& screen = engine::GetScreen();
    RequestFullScreenAd(mediation_->Interstitial(), units_.interstitial, interstitialRetry_, isFirstLoad_, bidderUnits_.interstitial, screen.Width(),
                        screen.Height());
}

// Before the SDK is up nothing is sent, as its start makes the first load. AskAgain says no while
// an ad is loading or loaded; otherwise it resets the back-off, and the new load replaces a
// waiting retry.
void AdManager::AskForInterstitial() {
    if (mediation_->IsInitialized() && interstitialRetry_.AskAgain()) RequestInterstitialVid();
}

std::optional<std::string> AdManager::InterstitialRefusal() {
    if (isRewardedAdPlaying_) return "Rewarded Ad is playing";
    if (FreeAds()) return "FreeAds";
    if (!isInterLoaded_) return "Inter is not Loaded";
    const SceneController* scenes = SceneController::Instance();
    if (scenes == nullptr) return "scene controller is null";
    if (scenes->CurrentSceneName() != kInGameSceneName) return "current scene is " + scenes->CurrentSceneName();
    if (const GameManager* game = GameManager::Instance(); game != nullptr && game->LastChanceSequenceFlag()) return "last chance sequence";
    if (const ShareManager* share = ShareManager::Instance(); share != nullptr && share->IsSharing()) return "Sharing....";
    if (const Platform* platform = Platform::Instance(); platform != nullptr && platform->IsLeaderboardShow()) return "Leaderboard showing...";
    // Subtracted as doubles and only then narrowed, so a long run costs no precision. After an
    // attempt at 100.0 s, one at 103.5 is refused (3.5 < 5) and one at 105.0 passes. The stored
    // time starts at 0, so the first five seconds of a run are refused too.
    const auto elapsed = static_cast<float>(engine::GetTime().RealtimeSinceStartup() - lastInterstitialTime_);
    if (elapsed < kInterCooldown) return engine::Format("cooldown / elapsed: {0} < cooldown: {1}", elapsed, kInterCooldown);
    return std::nullopt;
}

void AdManager::ShowInterstitial() {
    if (const std::optional<std::string> refusal = InterstitialRefusal()) {
        engine::Log::Warning("[ShowInterstitial] Fail / Reason: {0}", *refusal);
        // Refusals of other kinds end here as well, but a load is wanted only when the missing ad
        // was the reason.
        if (!isInterLoaded_ && !isRewardedAdPlaying_ && !FreeAds()) AskForInterstitial();
        return;
    }
    // The cooldown counts from the attempt, even one that finds no ad ready.
    lastInterstitialTime_ = engine::GetTime().RealtimeSinceStartup();
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(PopupKind::PopupLoading);
    StartTask(Co_Inter());
}

engine::Task AdManager::Co_Inter() {
    co_await Co_ShowDelay();
    LazyShowInterstitial();
}

void AdManager::LazyShowInterstitial() {
    if (PopupManager* popups = PopupManager::Instance()) popups->ClosePopup(PopupKind::PopupLoading);
    if (!mediation_->Interstitial().IsReady(units_.interstitial)) {
        AskForInterstitial();
        return;
    }
    // Set before Show, so a pause or a display failure raised inside that call finds it already
    // true.
    ownAdOnScreen_ = true;
    mediation_->Interstitial().Show(units_.interstitial);
}

void AdManager::OnInterstitialLoaded(const std::string&, const sdk::AdInfo& info) {
    isInterLoaded_ = true;
    interstitialRetry_.Loaded();
    LogWaterfall(info.waterfallInfo, true);
}

void AdManager::OnInterstitialLoadFailed(const std::string&, const sdk::ErrorInfo& error) {
    LogWaterfall(error.waterfallInfo, false);
    ScheduleRetry(interstitialRetry_, &AdManager::RequestInterstitialVid, "interstitial");
}

void AdManager::OnInterstitialDisplayed(const std::string&, const sdk::AdInfo&) { ++interstitialsShown_; }

void AdManager::OnInterstitialDisplayFailed(const std::string&, const sdk::ErrorInfo&, const sdk::AdInfo&) {
    ownAdOnScreen_ = false;
    RequestInterstitialVid();
}

void AdManager::OnInterstitialHidden(const std::string&, const sdk::AdInfo&) {
    ownAdOnScreen_ = false;
    RequestInterstitialVid();
    // The touch that closed the ad must not drop a fruit; the game may have gone meanwhile.
    if (GameManager* game = GameManager::Instance()) game->SetUITouchCount(Popup::kInputCooldownChecks);
    // Restarts the cooldown at the close: an ad attempted at 100 s and closed at 130 s holds off
    // the next until 135 s.
    lastInterstitialTime_ = engine::GetTime().RealtimeSinceStartup();
}

}  // namespace orchard
