/*
 * Runs a free-coin button from press to payout and keeps its labels current. While enabled it
 * listens for presses, changes of the claim count or language, and the ad manager's answers, and a
 * task refreshes the claim window each frame. A press hands the ad manager a grant that pays the
 * coins by itself; the answers only end the pending request or report its failure. That request is
 * the state shared by the press and the answers, and disabling the button drops it.
 */
#include "ui/CoinClaimButton.h"

#include "ads/AdManager.h"
#include "engine/core/Format.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Variables.h"
#include "gameplay/GameManager.h"
#include "settings/AudioManager.h"
#include "settings/LocalizedString.h"
#include "ui/PopupManager.h"
#include "ui/PopupNetworkStatus.h"

namespace orchard {

void CoinClaimButton::OnEnable() {
    // The listeners report only later changes, so the present count has to be shown once here.
    ShowClaims();
    setup_.button->OnClick().AddListener<&CoinClaimButton::Claim>(this);
    claims_.ClaimsLeftVariable().OnBoxedValueChanged().AddListener<&CoinClaimButton::ShowClaims>(this);
    if (setup_.language) setup_.language->OnBoxedValueChanged().AddListener<&CoinClaimButton::ShowClaims>(this);
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnRewardedFailed().AddListener<&CoinClaimButton::OnRewardedFailed>(this);
        ads->OnRewardedClosed().AddListener<&CoinClaimButton::OnRewardedClosed>(this);
    }
    StartTask(Co_ClaimWindow());
}

void CoinClaimButton::OnDisable() {
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnRewardedFailed().RemoveListener<&CoinClaimButton::OnRewardedFailed>(this);
        ads->OnRewardedClosed().RemoveListener<&CoinClaimButton::OnRewardedClosed>(this);
    }
    setup_.button->OnClick().RemoveListener<&CoinClaimButton::Claim>(this);
    claims_.ClaimsLeftVariable().OnBoxedValueChanged().RemoveListener<&CoinClaimButton::ShowClaims>(this);
    if (setup_.language) setup_.language->OnBoxedValueChanged().RemoveListener<&CoinClaimButton::ShowClaims>(this);
    request_.Forget();
}

// Also runs on a change of language. The countdown's text is left to the task, which parses its
// template anew each frame and so picks up the new language by itself.
void CoinClaimButton::ShowClaims() {
    const std::int32_t left = claims_.ClaimsLeft();
    setup_.redDot->SetActive(left != 0);
    if (setup_.freeMark) setup_.freeMark->SetActive(left != 0);
    setup_.claimsLeftText->GetObject().SetActive(left != 0);
    setup_.rewardTimeText->GetObject().SetActive(left == 0);
    setup_.claimsLeftText->SetText(engine::Format(LocalizedString::Parse(setup_.table, setup_.claimsLeftTemplate), left));
}

engine::Task CoinClaimButton::Co_ClaimWindow() {
    for (;;) {
        const std::int64_t now = setup_.clock();
        // Refreshing comes before reading the count, so a new set of claims ends the countdown in
        // the same frame. Both use one `now`, so the count and the remaining time agree.
        claims_.Refresh(now);
        if (claims_.ClaimsLeft() == 0) {
            const std::string countdown = engine::Format(LocalizedString::Parse(setup_.table, setup_.nextClaimTemplate), CountdownText(claims_.RemainingTicks(now)));
            // The text is set only when it differs, not on every frame.
            if (countdown != setup_.rewardTimeText->Text()) setup_.rewardTimeText->SetText(countdown);
        }
        co_await engine::NextFrame();
    }
}

void CoinClaimButton::Claim() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("button");
    AdManager* ads = AdManager::Instance();
    // One claim's ad at a time: a second press while it is out would pay a claim twice.
    if (ads == nullptr || claims_.ClaimsLeft() <= 0 || request_.IsPending()) return;
    // Measured at the press, as the button may no longer exist when the grant runs.
    const engine::Vector2 from = setup_.button->GetComponent<engine::RectTransform>()->ScreenCentre();
    const bool catchUp = setup_.counter == Counter::CatchUp;
    // Captures copies and never `this`, so it can outlive the button. The clock is read when the
    // ad pays, not when the button was pressed.
    auto grant = [claims = claims_, clock = setup_.clock, from, catchUp]() mutable {
        if (!claims.Grant(clock(), from) || !catchUp) return;
        // The counter behind the popup catches up at once rather than at the next coin's arrival.
        if (GameManager* game = GameManager::Instance()) game->SetPreviousCoin();
    };
    // Answers that the request held back during the call come out here and go through the same
    // handlers as those arriving by event.
    for (const RewardedAdRequest::HeldAnswer& held : request_.Ask([&] { return ads->ShowRewardedAd(std::move(grant)); })) {
        if (held.answer == RewardedAdRequest::Answer::Failed) {
            OnRewardedFailed(held.id);
        } else {
            OnRewardedClosed(held.id);
        }
    }
}

void CoinClaimButton::OnRewardedFailed(int id) {
    if (!request_.IsOwn(RewardedAdRequest::Answer::Failed, id)) return;
    // Dropped before the popup opens, so whatever the opening sets off finds no request still out.
    request_.Forget();
    PopupManager* popups = PopupManager::Instance();
    if (auto* status = popups ? dynamic_cast<PopupNetworkStatus*>(popups->OpenPopup(PopupKind::PopupNetworkStatus)) : nullptr) status->KeepGame();
}

void CoinClaimButton::OnRewardedClosed(int id) {
    // Whether the ad paid is the grant's to say; closing only ends the request.
    if (request_.IsOwn(RewardedAdRequest::Answer::Closed, id)) request_.Forget();
}

}  // namespace orchard
