#include "ui/PopupGameover.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "effects/TweenUI.h"
#include "engine/Services.h"
#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "gameplay/GameManager.h"
#include "online/CloudData.h"
#include "online/Platform.h"
#include "online/ShareManager.h"
#include "settings/LocalizedString.h"
#include "ui/PopupManager.h"
#include "ui/PopupNetworkStatus.h"

namespace orchard {

PopupGameover::PopupGameover(Setup setup, CoinRewardWindow claims) : setup_(std::move(setup)), claims_(claims) {
    if (setup_.screenshotFrame) designedFrameSize_ = setup_.screenshotFrame->SizeDelta();
}

void PopupGameover::Open() {
    // A second slide would share the first one's clock.
    if (IsOpen()) return;
    Popup::Open();
    if (AdManager* ads = AdManager::Instance()) ads->HideBannerAd();
    setup_.tween->TweenPosition();
}

void PopupGameover::OnEnable() {
    Popup::OnEnable();
    if (AdManager* ads = AdManager::Instance()) ads->DestroyBannerAd();
    setup_.scoreText->SetValue(engine::ToText(setup_.score->Value()));
    setup_.bestText->SetValue(engine::ToText(setup_.cloudData->MaxScore));
    const GameManager* game = GameManager::Instance();
    setup_.newBest->SetActive(game != nullptr && game->EndedWithNewBest());
    ShowClaims();
    LoadScreenshot();
    setup_.shareButton->OnClick().AddListener<&PopupGameover::Share>(this);
    setup_.rankingButton->OnClick().AddListener<&PopupGameover::ShowRanking>(this);
    setup_.restartButton->OnClick().AddListener<&PopupGameover::Restart>(this);
    setup_.coinRewardButton->OnClick().AddListener<&PopupGameover::ClaimCoins>(this);
    setup_.tween->OnTweenEnd().AddListener<&PopupGameover::StartReveal>(this);
    claims_.ClaimsLeftVariable().OnBoxedValueChanged().AddListener<&PopupGameover::ShowClaims>(this);
    setup_.language->OnBoxedValueChanged().AddListener<&PopupGameover::ShowClaims>(this);
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnRewardedFailed().AddListener<&PopupGameover::OnRewardedFailed>(this);
        ads->OnRewardedClosed().AddListener<&PopupGameover::OnRewardedClosed>(this);
    }
    StartTask(Co_ClaimWindow());
}

void PopupGameover::OnDisable() {
    if (AdManager* ads = AdManager::Instance()) {
        if (!setup_.cloudData->FreeAds) ads->RequestBanner();
        ads->OnRewardedFailed().RemoveListener<&PopupGameover::OnRewardedFailed>(this);
        ads->OnRewardedClosed().RemoveListener<&PopupGameover::OnRewardedClosed>(this);
    }
    setup_.shareButton->OnClick().RemoveListener<&PopupGameover::Share>(this);
    setup_.rankingButton->OnClick().RemoveListener<&PopupGameover::ShowRanking>(this);
    setup_.restartButton->OnClick().RemoveListener<&PopupGameover::Restart>(this);
    setup_.coinRewardButton->OnClick().RemoveListener<&PopupGameover::ClaimCoins>(this);
    setup_.tween->OnTweenEnd().RemoveListener<&PopupGameover::StartReveal>(this);
    claims_.ClaimsLeftVariable().OnBoxedValueChanged().RemoveListener<&PopupGameover::ShowClaims>(this);
    setup_.language->OnBoxedValueChanged().RemoveListener<&PopupGameover::ShowClaims>(this);
    claimRequest_.reset();
    // The picture is read afresh at every opening; held while closed, the engine would hand the
    // same texture back for a file of the same name that was written again since.
    setup_.screenshotImage->SetSprite(nullptr);
    if (GameManager* game = GameManager::Instance()) game->ForceResume();
    Popup::OnDisable();
}

void PopupGameover::StartReveal() { StartTask(Co_Score()); }

engine::Task PopupGameover::Co_Score() {
    // Each digit rolls at its own pace, the first by one a frame, the next by two and so on,
    // until the score itself lands.
    const std::string score = setup_.scoreText->Value();
    std::string digits(score.size(), '0');
    float elapsed = 0.0f;
    for (;;) {
        elapsed += engine::GetTime().UnscaledDeltaTime();
        if (elapsed > kRevealSeconds) break;
        for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = static_cast<char>('0' + (digits[i] - '0' + static_cast<int>(i) + 1) % 10);
        setup_.scoreText->SetValue(digits);
        co_await engine::NextFrame();
    }
    setup_.scoreText->SetValue(score);
}

engine::Task PopupGameover::Co_ClaimWindow() {
    for (;;) {
        const std::int64_t now = setup_.clock();
        claims_.Refresh(now);
        if (claims_.ClaimsLeft() == 0) {
            const std::string countdown = engine::Format(LocalizedString::Parse(setup_.table, "{gameover_next_claim}"),
                                                         CountdownText(claims_.RemainingTicks(now)));
            if (countdown != setup_.rewardTimeText->Text()) setup_.rewardTimeText->SetText(countdown);
        }
        co_await engine::NextFrame();
    }
}

void PopupGameover::ShowClaims() {
    const std::int32_t left = claims_.ClaimsLeft();
    setup_.redDot->SetActive(left != 0);
    setup_.claimsLeftText->GetObject().SetActive(left != 0);
    setup_.rewardTimeText->GetObject().SetActive(left == 0);
    setup_.claimsLeftText->SetText(engine::Format(LocalizedString::Parse(setup_.table, "{gameover_claims_left}"), left));
}

void PopupGameover::LoadScreenshot() {
    const ShareManager* share = ShareManager::Instance();
    if (share == nullptr || share->FileName().empty()) return;
    const std::filesystem::path file = engine::GetApplication().TemporaryCacheFolder() / (share->FileName() + ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    auto sprite = engine::GetGraphics().LoadSprite(file);
    if (sprite == nullptr) return;
    // The frame takes the picture's shape, as large as its designed size allows.
    const float aspect = sprite->region.width / std::max(1.0f, sprite->region.height);
    const engine::Vector2 space = designedFrameSize_;
    const engine::Vector2 fitted = space.x / std::max(1.0f, space.y) >= aspect ? engine::Vector2{space.y * aspect, space.y}
                                                                                 : engine::Vector2{space.x, space.x / aspect};
    setup_.screenshotFrame->SetSizeDelta(fitted);
    setup_.screenshotImage->SetSprite(std::move(sprite));
}

void PopupGameover::Share() {
    ShareManager* share = ShareManager::Instance();
    if (share == nullptr) return;
    share->TakeScreenshotAndShare(share->FileName(), LocalizedString::Parse(setup_.table, setup_.shareSubjectID),
                                  LocalizedString::Parse(setup_.table, setup_.shareTextID), LocalizedString::Parse(setup_.table, setup_.shareUrlID));
}

void PopupGameover::ShowRanking() {
    if (Platform* platform = Platform::Instance()) platform->ShowAllLeaderboardUI();
}

void PopupGameover::Restart() {
    if (GameManager* game = GameManager::Instance()) game->ResetGame();
    Close();
    PlayClick();
}

void PopupGameover::ClaimCoins() {
    PlayClick();
    AdManager* ads = AdManager::Instance();
    // One claim's ad at a time: a second press while it is out would pay a claim twice.
    if (ads == nullptr || claims_.ClaimsLeft() <= 0 || claimRequest_) return;
    // The grant comes from the ad manager, maybe after this popup has gone, so it holds only what
    // lives for the whole run.
    requesting_ = true;
    const engine::Vector2 from = setup_.coinRewardButton->GetComponent<engine::RectTransform>()->ScreenCentre();
    const int id = ads->ShowRewardedAd([claims = claims_, clock = setup_.clock, from]() mutable { claims.Grant(clock(), from); });
    requesting_ = false;
    const bool failed = std::ranges::find(failedWhileRequesting_, id) != failedWhileRequesting_.end();
    failedWhileRequesting_.clear();
    if (failed) {
        ShowNetworkStatus();
    } else {
        claimRequest_ = id;
    }
}

void PopupGameover::OnRewardedFailed(int id) {
    if (requesting_) {
        failedWhileRequesting_.push_back(id);
        return;
    }
    if (claimRequest_ != id) return;
    claimRequest_.reset();
    ShowNetworkStatus();
}

void PopupGameover::ShowNetworkStatus() {
    // The network-status popup holds its own pause while it is open; the game's stays as it is,
    // and its OK must not start a new game under this popup.
    PopupManager* popups = PopupManager::Instance();
    if (auto* status = popups ? dynamic_cast<PopupNetworkStatus*>(popups->OpenPopup(PopupKind::PopupNetworkStatus)) : nullptr) status->KeepGame();
}

void PopupGameover::OnRewardedClosed(int id) {
    // Whether the ad paid is the grant's to say; closing only ends the request.
    if (claimRequest_ == id) claimRequest_.reset();
}

}  // namespace orchard
