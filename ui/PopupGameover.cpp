/*
 * Presents the end of a game in a fixed sequence. Open activates the popup, whose OnEnable fills
 * in the scores and the screenshot and subscribes to the buttons and the tween; the slide then
 * runs, and its end starts the rolling score. The score label holds the final text from the start,
 * and the roll reads it back from there. Restart resets the game and closes the popup, and
 * OnDisable lifts the pauses.
 */
#include "ui/PopupGameover.h"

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
#include "ui/CoinClaimButton.h"

namespace orchard {

PopupGameover::PopupGameover(Setup setup) : setup_(std::move(setup)) {
    // Remembered once here, because LoadScreenshot overwrites the frame's size.
    if (setup_.screenshotFrame) designedFrameSize_ = setup_.screenshotFrame->SizeDelta();
}

void PopupGameover::SetClock(UtcClock clock) { setup_.claim->SetClock(std::move(clock)); }

void PopupGameover::Open() {
    // A second slide would share the first one's clock.
    if (IsOpen()) return;
    Popup::Open();
    if (AdManager* ads = AdManager::Instance()) ads->HideBannerAd();
    // Started after Popup::Open, whose activation subscribes StartReveal, so the end of the slide
    // cannot be missed.
    setup_.tween->TweenPosition();
}

void PopupGameover::OnEnable() {
    Popup::OnEnable();
    if (AdManager* ads = AdManager::Instance()) ads->DestroyBannerAd();
    setup_.scoreText->SetValue(engine::ToText(setup_.score->Value()));
    setup_.bestText->SetValue(engine::ToText(setup_.cloudData->MaxScore));
    const GameManager* game = GameManager::Instance();
    setup_.newBest->SetActive(game != nullptr && game->EndedWithNewBest());
    LoadScreenshot();
    setup_.shareButton->OnClick().AddListener<&PopupGameover::Share>(this);
    setup_.rankingButton->OnClick().AddListener<&PopupGameover::ShowRanking>(this);
    setup_.restartButton->OnClick().AddListener<&PopupGameover::Restart>(this);
    setup_.tween->OnTweenEnd().AddListener<&PopupGameover::StartReveal>(this);
}

void PopupGameover::OnDisable() {
    if (AdManager* ads = AdManager::Instance(); ads && !setup_.cloudData->FreeAds) ads->RequestBanner();
    setup_.shareButton->OnClick().RemoveListener<&PopupGameover::Share>(this);
    setup_.rankingButton->OnClick().RemoveListener<&PopupGameover::ShowRanking>(this);
    setup_.restartButton->OnClick().RemoveListener<&PopupGameover::Restart>(this);
    setup_.tween->OnTweenEnd().RemoveListener<&PopupGameover::StartReveal>(this);
    // The picture is read afresh at every opening; held while closed, the engine would hand the
    // same texture back for a file of the same name that was written again since.
    setup_.screenshotImage->SetSprite(nullptr);
    // Runs for every way of closing, not just Restart, so hiding this popup by any route lets the
    // game go on.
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
        // Unscaled time is used because this popup holds the game paused while the digits roll.
        elapsed += engine::GetTime().UnscaledDeltaTime();
        if (elapsed > kRevealSeconds) break;
        // Position i advances by i + 1 and wraps at 10: a three-digit score shows 123, 246, 369
        // and then 482.
        for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = static_cast<char>('0' + (digits[i] - '0' + static_cast<int>(i) + 1) % 10);
        setup_.scoreText->SetValue(digits);
        co_await engine::NextFrame();
    }
    setup_.scoreText->SetValue(score);
}

void PopupGameover::LoadScreenshot() {
    const ShareManager* share = ShareManager::Instance();
    if (share == nullptr || share->FileName().empty()) return;
    const std::filesystem::path file = engine::GetApplication().TemporaryCacheFolder() / (share->FileName() + ".png");
    std::error_code error;
    // The error code overload reports a failed lookup as false instead of throwing, so a missing
    // picture just leaves the image empty.
    if (!std::filesystem::is_regular_file(file, error)) return;
    auto sprite = engine::GetGraphics().LoadSprite(file);
    if (sprite == nullptr) return;
    // The frame takes the picture's shape, as large as its designed size allows.
    const float aspect = sprite->region.width / std::max(1.0f, sprite->region.height);
    const engine::Vector2 space = designedFrameSize_;
    // A 600 by 400 frame has a ratio of 1.5. A 1080 by 1920 picture (0.5625) is narrower, so it
    // takes the full height and becomes 225 by 400; a 1200 by 600 picture (2) takes the full width
    // and becomes 600 by 300. Fitting from the designed size keeps the frame from shrinking from
    // one opening to the next.
    const engine::Vector2 fitted = space.x / std::max(1.0f, space.y) >= aspect ? engine::Vector2{space.y * aspect, space.y}
                                                                                 : engine::Vector2{space.x, space.x / aspect};
    setup_.screenshotFrame->SetSizeDelta(fitted);
    setup_.screenshotImage->SetSprite(std::move(sprite));
}

void PopupGameover::Share() {
    ShareManager* share = ShareManager::Instance();
    if (share == nullptr) return;
    // The templates are expanded at each press, and the screenshot goes under the same name that
    // LoadScreenshot reads.
    share->TakeScreenshotAndShare(share->FileName(), LocalizedString::Parse(setup_.table, setup_.shareSubjectID),
                                  LocalizedString::Parse(setup_.table, setup_.shareTextID), LocalizedString::Parse(setup_.table, setup_.shareUrlID));
}

void PopupGameover::ShowRanking() {
    if (Platform* platform = Platform::Instance()) platform->ShowAllLeaderboardUI();
}

void PopupGameover::Restart() {
    // The reset comes first, while this popup is still open; Close then leads to OnDisable, which
    // resumes the game.
    if (GameManager* game = GameManager::Instance()) game->ResetGame();
    Close();
    PlayClick();
}

}  // namespace orchard
