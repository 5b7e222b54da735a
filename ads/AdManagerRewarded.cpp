/*
 * Runs rewarded ads as numbered requests. ShowRewardedAd stores the callback under a new id and
 * Co_Reward shows the ad after the delay; from then on showingRewardId_ ties the SDK's events,
 * which carry no request id, to that request. The reward event takes the callback out of
 * pendingRewards_ to run it a frame later, while a close or a failure drops what is left and
 * raises the event for that id. isRewardedAdPlaying_ is held from the request to its end, so one
 * request runs at a time.
 */
#include "ads/AdManager.h"

#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
#include "sdk/mediation/MediationSdk.h"
#include "ui/PopupManager.h"

namespace orchard {

namespace {

// The bidder's video slot for rewarded ads is portrait phone-sized whatever the screen.
constexpr int kRewardedBidWidth = 320;
constexpr int kRewardedBidHeight = 480;

}  // namespace

void AdManager::RequestRewardedVideo() {
    RequestFullScreenAd(mediation_->Rewarded(), units_.rewarded, rewardedRetry_, isRewardFirstLoad_, bidderUnits_.rewarded, kRewardedBidWidth,
                        kRewardedBidHeight);
}

void AdManager::AskForRewarded() {
    if (mediation_->IsInitialized() && rewardedRetry_.AskAgain()) RequestRewardedVideo();
}

int AdManager::ShowRewardedAd(std::function<void()> revenuePaidCallback) {
    const int id = uniqueRewardId_++;
    if (isRewardedAdPlaying_) {
        engine::Log::Warning("Reward Failed: another rewarded ad is under way");
        StartTask(Co_FailLater(id));
        return id;
    }
    isRewardedAdPlaying_ = true;
    pendingRewards_.emplace(id, std::move(revenuePaidCallback));
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(PopupKind::PopupLoading);
    // The load has the length of the loading popup to fill: LazyShowRewarded checks again after
    // the delay and fails the request if there is still no ad.
    if (!mediation_->Rewarded().IsReady(units_.rewarded)) AskForRewarded();
    StartTask(Co_Reward(id));
    return id;
}

engine::Task AdManager::Co_FailLater(int id) {
    // The caller learns its id from the call before it hears of the failure.
    co_await engine::NextFrame();
    onRewardedFailed_.Invoke(id);
}

engine::Task AdManager::Co_Reward(int id) {
    co_await Co_ShowDelay();
    LazyShowRewarded(id);
}

void AdManager::LazyShowRewarded(int id) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ClosePopup(PopupKind::PopupLoading);
    if (mediation_->Rewarded().IsReady(units_.rewarded)) {
        showingRewardId_ = id;
        ownAdOnScreen_ = true;
        mediation_->Rewarded().Show(units_.rewarded);
        return;
    }
    engine::Log::Warning("Reward Failed: IsRewardedAdReady False");
    FailRewarded(id);
}

// The state is cleared before the event, so a listener can call ShowRewardedAd from its handler
// without being refused.
void AdManager::FailRewarded(int id) {
    pendingRewards_.erase(id);
    isRewardedAdPlaying_ = false;
    onRewardedFailed_.Invoke(id);
}

void AdManager::OnRewardedLoaded(const std::string&, const sdk::AdInfo&) {
    isRewardedLoaded_ = true;
    rewardedRetry_.Loaded();
}

void AdManager::OnRewardedLoadFailed(const std::string&, const sdk::ErrorInfo&) {
    isRewardedLoaded_ = false;
    ScheduleRetry(rewardedRetry_, &AdManager::RequestRewardedVideo, "rewarded");
}

void AdManager::OnRewardedDisplayed(const std::string&, const sdk::AdInfo&) {
    ++rewardedShown_;
    // The ad on the screen is used up; the next one loads while it plays.
    isRewardedLoaded_ = false;
    RequestRewardedVideo();
}

void AdManager::OnRewardedDisplayFailed(const std::string&, const sdk::ErrorInfo&, const sdk::AdInfo&) {
    ownAdOnScreen_ = false;
    isRewardedLoaded_ = false;
    // Takes the id so that no later event acts on it. Without one there is no caller to tell, and
    // only the way for the next request is freed.
    const std::optional<int> id = std::exchange(showingRewardId_, std::nullopt);
    if (id) {
        FailRewarded(*id);
    } else {
        isRewardedAdPlaying_ = false;
    }
    RequestRewardedVideo();
}

void AdManager::OnRewardedReceivedReward(const std::string&, const sdk::Reward&, const sdk::AdInfo&) {
    if (!showingRewardId_) return;
    const auto pending = pendingRewards_.find(*showingRewardId_);
    if (pending == pendingRewards_.end()) return;
    // Moving the callback out and erasing its entry makes the grant happen once: a second reward
    // event finds nothing. showingRewardId_ stays set, so OnRewardedHidden can still report the
    // close; if that comes in the same frame, the closed event precedes the callback.
    std::function<void()> callback = std::move(pending->second);
    pendingRewards_.erase(pending);
    StartTask(Co_ReceiveReward(std::move(callback)));
}

engine::Task AdManager::Co_ReceiveReward(std::function<void()> callback) {
    co_await engine::NextFrame();
    if (callback) callback();
}

void AdManager::OnRewardedHidden(const std::string&, const sdk::AdInfo&) {
    ownAdOnScreen_ = false;
    const std::optional<int> id = std::exchange(showingRewardId_, std::nullopt);
    // Closed before its end, the request is over: no later grant may reach its callback.
    if (id) pendingRewards_.erase(*id);
    // OnRewardedDisplayed already asked for the next ad; another load goes out only if none is
    // ready by now.
    if (!mediation_->Rewarded().IsReady(units_.rewarded)) RequestRewardedVideo();
    isRewardedAdPlaying_ = false;
    if (id) onRewardedClosed_.Invoke(*id);
}

}  // namespace orchard
