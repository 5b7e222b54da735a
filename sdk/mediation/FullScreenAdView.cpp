/*
 * Builds the full-screen ad once and replays it for each Open, with one view serving whichever
 * FullScreenAds opened it last. Open resets the clock and texts and activates the object; Update
 * then advances elapsed_, and ShowProgress derives from it what is visible. The owner's format
 * decides between the interstitial and the rewarded rules. Clicks, the end of a rewarded ad and
 * the close go back to owner_, which Close clears, so a closed view reports nothing more.
 */
#include "sdk/mediation/FullScreenAdView.h"

#include <cmath>

#include "engine/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/mediation/AdCanvas.h"
#include "sdk/mediation/AdTexts.h"
#include "sdk/mediation/FullScreenAds.h"
#include "sdk/mediation/MediationSdk.h"

namespace sdk {

namespace {

constexpr engine::Color kInk{0.29f, 0.16f, 0.06f, 1.0f};
constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
constexpr engine::Vector2 kTop{0.5f, 1.0f};
constexpr float kMargin = 40.0f;

// Calling an empty std::function throws, so a text the app did not supply becomes an empty string.
std::string Say(const std::function<std::string()>& text) { return text ? text() : std::string(); }

void SetFont(engine::Text& text, const AdTexts& texts) { text.SetFont(texts.font ? texts.font() : nullptr); }

/// The whole seconds still to go of `length` after `elapsed`, counting the started one.
int SecondsLeft(double length, double elapsed) { return static_cast<int>(std::ceil(std::max(0.0, length - elapsed))); }

}  // namespace

FullScreenAdView& FullScreenAdView::Build(engine::Transform& parent, const AdTexts& texts) {
    engine::Canvas& canvas = AddAdCanvas(parent, "FullScreenAd", MediationSdk::kFullScreenSortingOrder);
    engine::Transform& root = canvas.GetTransform();
    Parts parts;
    AddAdPicture(root, "Backdrop", AdPlace::Fill(), "ui/ads/backdrop.png");
    parts.safeArea = &AddAdElement(root, "SafeArea", AdPlace::Fill());
    engine::Transform& safe = parts.safeArea->GetTransform();

    engine::Image& creative = AddAdPicture(safe, "Creative", {{0.5f, 0.5f}, {0.0f, -30.0f}, {900.0f, 1290.0f}}, "ui/ads/house_ad.png");
    parts.creative = &creative.GetObject().AddComponent<engine::Button>();

    engine::Image& badge = AddAdPicture(safe, "Badge", {kTopLeft, {kMargin, -kMargin}, {170.0f, 84.0f}}, "ui/ads/badge.png", 30.0f);
    badge.SetRaycastTarget(false);
    parts.badge = &AddAdText(badge.GetTransform(), "Label", AdPlace::Fill(), 46.0f, kInk);
    // The negative size delta insets the label within its plate: 170 by 84 less 28 by 16 leaves
    // 142 by 68 for the text.
    parts.badge->GetComponent<engine::RectTransform>()->SetSizeDelta({-28.0f, -16.0f});

    // The countdown and the close button below share the top right corner with the same margins.
    // ShowProgress activates exactly one of them at a time, so they do not overlap.
    engine::Image& countdown = AddAdPicture(safe, "Countdown", {kTopRight, {-kMargin, -kMargin}, {110.0f, 110.0f}}, "ui/ads/countdown.png");
    countdown.SetRaycastTarget(false);
    parts.countdownPlate = &countdown.GetObject();
    parts.countdown = &AddAdText(countdown.GetTransform(), "Seconds", AdPlace::Fill(), 56.0f, engine::Color::White());

    engine::Image& close = AddAdPicture(safe, kCloseButtonName, {kTopRight, {-kMargin, -kMargin}, {320.0f, 110.0f}}, "ui/ads/close_button.png", 54.0f);
    parts.close = &close.GetObject().AddComponent<engine::Button>();
    AddAdPicture(close.GetTransform(), "Cross", {{0.0f, 0.5f}, {22.0f, 0.0f}, {66.0f, 66.0f}}, "ui/ads/close_cross.png").SetRaycastTarget(false);
    parts.closeCaption = &AddAdText(close.GetTransform(), "Caption", {{1.0f, 0.5f}, {-26.0f, 0.0f}, {196.0f, 70.0f}}, 46.0f, engine::Color::White());

    engine::Image& timer = AddAdPicture(safe, "RewardTimer", {kTop, {0.0f, -170.0f}, {560.0f, 96.0f}}, "ui/ads/badge.png", 30.0f);
    timer.SetRaycastTarget(false);
    parts.rewardTimerPlate = &timer.GetObject();
    parts.rewardTimer = &AddAdText(timer.GetTransform(), "Text", AdPlace::Fill(), 48.0f, kInk);
    parts.rewardTimer->GetComponent<engine::RectTransform>()->SetSizeDelta({-40.0f, -16.0f});

    return canvas.GetObject().AddComponent<FullScreenAdView>(parts, texts);
}

bool FullScreenAdView::IsOpen() const { return GetObject().ActiveSelf(); }

// The owner has to be set before ShowProgress, which reads its format, and the object is activated
// last so that the previous ad's texts and buttons are not seen.
void FullScreenAdView::Open(FullScreenAds& owner, std::string unitId, AdInfo info) {
    owner_ = &owner;
    unitId_ = std::move(unitId);
    info_ = std::move(info);
    elapsed_ = 0.0;
    watchedToEnd_ = false;
    // SecondsLeft is never below 0, so -1 matches no count and makes ShowProgress write the texts
    // even if the last ad ended on the same number.
    shownSeconds_ = -1;
    FitToSafeArea(*parts_.safeArea);
    // Fonts and captions are asked for at each opening, not in Build, so the one view follows a
    // change in what texts_ returns.
    for (engine::Text* text : {parts_.badge, parts_.closeCaption, parts_.countdown, parts_.rewardTimer}) SetFont(*text, texts_);
    parts_.badge->SetValue(Say(texts_.label));
    parts_.closeCaption->SetValue(Say(texts_.close));
    ShowProgress();
    GetObject().SetActive(true);
}

void FullScreenAdView::OnEnable() {
    parts_.close->OnClick().AddListener<&FullScreenAdView::Close>(this);
    parts_.creative->OnClick().AddListener<&FullScreenAdView::Click>(this);
}

void FullScreenAdView::OnDisable() {
    parts_.close->OnClick().RemoveListener<&FullScreenAdView::Close>(this);
    parts_.creative->OnClick().RemoveListener<&FullScreenAdView::Click>(this);
}

void FullScreenAdView::Update() {
    elapsed_ += engine::GetTime().UnscaledDeltaTime();
    ShowProgress();
    // elapsed_ stays past the length on every later frame, so watchedToEnd_ is what limits the
    // reward to one per opening. It is set before the owner is told, so it already holds while
    // reward listeners run.
    if (owner_ != nullptr && owner_->Format() == AdFormat::Rewarded && !watchedToEnd_ && elapsed_ >= kRewardedLength) {
        watchedToEnd_ = true;
        owner_->ViewWatchedToEnd(unitId_, info_);
    }
}

void FullScreenAdView::ShowProgress() {
    const bool rewarded = owner_ != nullptr && owner_->Format() == AdFormat::Rewarded;
    // A rewarded ad is closable from its first frame, so its countdown plate stays hidden and the
    // reward timer shows the wait instead. An interstitial has no close button until 2 seconds
    // have passed.
    const bool closable = rewarded || elapsed_ >= kInterstitialCloseDelay;
    parts_.close->GetObject().SetActive(closable);
    parts_.countdownPlate->SetActive(!closable);
    parts_.rewardTimerPlate->SetActive(rewarded && elapsed_ < kRewardedLength);
    // Rounding up keeps the started second on display: an interstitial 1.2 seconds in has 0.8 left
    // and shows 1. Past the end the count stays at 0.
    const int seconds = SecondsLeft(rewarded ? kRewardedLength : kInterstitialCloseDelay, elapsed_);
    // Only the texts are skipped while the whole second is unchanged. The activations above must
    // run on every call, since they compare elapsed_ itself.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    parts_.countdown->SetValue(std::to_string(seconds));
    parts_.rewardTimer->SetValue(texts_.rewardIn ? texts_.rewardIn(seconds) : std::string());
}

void FullScreenAdView::Close() {
    // The owner is taken out and the view deactivated before the report, so ViewClosed runs with
    // IsOpen already false, and a second Close finds no owner to tell.
    FullScreenAds* owner = owner_;
    owner_ = nullptr;
    GetObject().SetActive(false);
    if (owner != nullptr) owner->ViewClosed(unitId_, info_);
}

void FullScreenAdView::Click() {
    if (owner_ != nullptr) owner_->ViewClicked(unitId_, info_);
}

}  // namespace sdk
