#pragma once

#include <string>

#include "engine/core/Component.h"
#include "sdk/mediation/AdInfo.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace sdk {

struct AdTexts;
class FullScreenAds;

/// The full-screen house ad on the screen: the game's own advert over a dark backdrop that takes
/// every touch, the "Ad" badge, and a close button. An interstitial's close button comes after
/// `kInterstitialCloseDelay`, with a countdown in its place until then; a rewarded ad counts down
/// `kRewardedLength` to its reward and may be closed at any time, a close before the end
/// forfeiting the reward. Counts real time, so it runs however the app has paused its game.
class FullScreenAdView : public engine::Component {
public:
    static constexpr double kInterstitialCloseDelay = 2.0;
    static constexpr double kRewardedLength = 5.0;
    /// The close button's object, for a player who looks for it by name.
    static constexpr const char* kCloseButtonName = "AdClose";

    /// The parts the view shows and hides.
    struct Parts {
        engine::RectTransform* safeArea = nullptr;
        engine::Button* close = nullptr;
        engine::Text* closeCaption = nullptr;
        engine::Button* creative = nullptr;
        engine::Text* badge = nullptr;
        engine::Object* countdownPlate = nullptr;
        engine::Text* countdown = nullptr;
        engine::Object* rewardTimerPlate = nullptr;
        engine::Text* rewardTimer = nullptr;
    };

    /// Builds the view on a canvas of its own under `parent`, hidden.
    static FullScreenAdView& Build(engine::Transform& parent, const AdTexts& texts);

    FullScreenAdView(const Parts& parts, const AdTexts& texts) : parts_(parts), texts_(texts) {}

    [[nodiscard]] bool IsOpen() const;
    /// Shows `info`'s ad of `owner`'s unit `unitId`; it reports to `owner` until it closes.
    void Open(FullScreenAds& owner, std::string unitId, AdInfo info);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Close();
    void Click();
    /// Shows the countdowns and the close button as they are `elapsed_` seconds in.
    void ShowProgress();

    Parts parts_;
    const AdTexts& texts_;
    FullScreenAds* owner_ = nullptr;
    std::string unitId_;
    AdInfo info_;
    double elapsed_ = 0.0;
    bool watchedToEnd_ = false;
    int shownSeconds_ = -1;
};

}  // namespace sdk
