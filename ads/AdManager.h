#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdLoadRetry.h"
#include "ads/AdSetting.h"
#include "engine/events/Event.h"
#include "engine/scene/Singleton.h"
#include "sdk/mediation/AdFill.h"

namespace engine {
class Task;
}

namespace sdk {
class Attribution;
class Bidder;
class EventAnalytics;
class FullScreenAds;
class MediationSdk;
struct AdInfo;
struct ErrorInfo;
struct Reward;
struct SdkConfiguration;
struct WaterfallInfo;
enum class BidFormat;
}  // namespace sdk

namespace orchard {

class CloudData;
class GoogleSheetTable;

/// Shows interstitial, rewarded and banner ads and reports their revenue.
///
/// Every rewarded request gets an id, and the closed and failed events carry the id of the
/// request they concern, so each caller answers only its own ad: a coin claim's failure is not
/// the last chance's, and a reward is granted to the request that asked for it.
///
/// It brings up the mediation SDK and the bidder at start, keeps one ad of each kind loaded
/// (a failed load is tried again on real time, backing off, see `AdLoadRetry`), lets an
/// interstitial through only when nothing else is going on (`ShowInterstitial`), and reports
/// every paid impression to attribution and analytics. The game's own full-screen ads send the
/// app to the background and back; that return is not the player's, so it opens nothing.
class AdManager : public engine::Singleton<AdManager> {
public:
    /// Seconds of real time between interstitial attempts, and after one closes.
    static constexpr float kInterCooldown = 5.0f;
    /// Seconds of real time the loading popup shows before a full-screen ad.
    static constexpr float kShowDelay = 1.0f;
    /// Banner sizes of the bidder's bids, in density-independent pixels.
    static constexpr int kPhoneBannerWidth = 320;
    static constexpr int kPhoneBannerHeight = 50;
    static constexpr int kTabletBannerWidth = 728;
    static constexpr int kTabletBannerHeight = 90;

    /// What the manager works with: the accounts, the record whose `FreeAds` it obeys, the text
    /// table with the ad's words (rows ad_label, ad_close, ad_reward_in), and how the desktop's
    /// ad network answers this run.
    struct Setup {
        const AdSetting* setting = nullptr;
        CloudData* cloudData = nullptr;
        const GoogleSheetTable* texts = nullptr;
        sdk::AdFill fill = sdk::AdFill::Fill;
    };

    /// Without a setup no service has an account, and every ad is declined.
    AdManager();
    explicit AdManager(const Setup& setup);
    ~AdManager() override;

    /// Runs the interstitial gate and shows an interstitial when it passes.
    void ShowInterstitial();
    /// Shows a rewarded ad; `revenuePaidCallback` (may be empty) runs one frame after the reward
    /// is granted, never when the ad fails or closes early. Returns the request's id.
    int ShowRewardedAd(std::function<void()> revenuePaidCallback = {});
    /// Screen pixels at the bottom of the safe area that the banner covers while it shows: play
    /// screens keep their buttons out of them. The band is kept whether or not a banner is up,
    /// and for a `FreeAds` account too, so a layout never jumps when a banner or the record
    /// arrives. A fact of the screen: a scene may ask while it is built, before the manager wakes.
    [[nodiscard]] static float BannerBand();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void RequestBanner();
    /// Writes what the mediation SDK knows of its units to the log (development builds only).
    void ShowMediationDebugger();
    /// Puts the bidder in test mode with its logging on.
    void BidderEnableTest();

    [[nodiscard]] bool IsRewardedLoaded() const { return isRewardedLoaded_; }
    [[nodiscard]] bool IsRewardedAdPlaying() const { return isRewardedAdPlaying_; }
    /// Whether one of the game's full-screen ads (an interstitial or a rewarded video) is up.
    [[nodiscard]] bool IsFullScreenAdOnScreen() const { return ownAdOnScreen_; }
    /// Raised with the request's id when a rewarded ad closes, granted or not.
    [[nodiscard]] engine::Event<int>& OnRewardedClosed() { return onRewardedClosed_; }
    /// Raised with the request's id when a rewarded ad cannot be shown.
    [[nodiscard]] engine::Event<int>& OnRewardedFailed() { return onRewardedFailed_; }

    /// Interstitials and rewarded ads that reached the screen this run.
    [[nodiscard]] int InterstitialsShown() const { return interstitialsShown_; }
    [[nodiscard]] int RewardedShown() const { return rewardedShown_; }

protected:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    // Start-up.
    void BidderInit();
    void OnSdkInitialized(const sdk::SdkConfiguration& configuration);
    void ListenToInterstitials(bool listen);
    void ListenToRewarded(bool listen);
    void ListenToBanner(bool listen);
    template <auto Handler, typename Event>
    void Listen(Event& event, bool listen) {
        if (listen) {
            event.template AddListener<Handler>(this);
        } else {
            event.template RemoveListener<Handler>(this);
        }
    }

    // Interstitials (AdManagerInterstitial.cpp).
    /// Loads an interstitial, the first time after a bid of the bidder.
    void RequestInterstitialVid();
    /// The game wants an interstitial: loads one if the retries had given up.
    void AskForInterstitial();
    /// The gate's first refusal, or nothing when an interstitial may show now.
    [[nodiscard]] std::optional<std::string> InterstitialRefusal();
    void LazyShowInterstitial();
    engine::Task Co_Inter();
    void OnInterstitialLoaded(const std::string& unitId, const sdk::AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unitId, const sdk::ErrorInfo& error);
    void OnInterstitialDisplayed(const std::string& unitId, const sdk::AdInfo& info);
    void OnInterstitialDisplayFailed(const std::string& unitId, const sdk::ErrorInfo& error, const sdk::AdInfo& info);
    void OnInterstitialHidden(const std::string& unitId, const sdk::AdInfo& info);

    // Rewarded ads (AdManagerRewarded.cpp).
    /// Loads a rewarded ad, the first time after a bid of the bidder.
    void RequestRewardedVideo();
    /// The game wants a rewarded ad: loads one if the retries had given up.
    void AskForRewarded();
    void LazyShowRewarded(int id);
    /// Ends request `id` without an ad: drops it, frees the way for the next and tells the callers.
    void FailRewarded(int id);
    engine::Task Co_Reward(int id);
    engine::Task Co_ReceiveReward(std::function<void()> callback);
    engine::Task Co_FailLater(int id);
    void OnRewardedLoaded(const std::string& unitId, const sdk::AdInfo& info);
    void OnRewardedLoadFailed(const std::string& unitId, const sdk::ErrorInfo& error);
    void OnRewardedDisplayed(const std::string& unitId, const sdk::AdInfo& info);
    void OnRewardedDisplayFailed(const std::string& unitId, const sdk::ErrorInfo& error, const sdk::AdInfo& info);
    void OnRewardedHidden(const std::string& unitId, const sdk::AdInfo& info);
    void OnRewardedReceivedReward(const std::string& unitId, const sdk::Reward& reward, const sdk::AdInfo& info);

    // Banner and revenue (AdManagerBanner.cpp).
    void CreateBannerAd();
    void OnBannerLoaded(const std::string& unitId, const sdk::AdInfo& info);
    void OnRevenuePaid(const std::string& unitId, const sdk::AdInfo& info);
    void SendAdRevenueData(const sdk::AdInfo& info);
    engine::Task Co_SendAdRevenueData(sdk::AdInfo info);

    // Waiting, retries and the bidder (AdManager.cpp).
    /// Waits until more than `kShowDelay` seconds of unscaled frame time have passed.
    static engine::Task Co_ShowDelay();
    /// Tries a failed load again once its retry's delay has passed.
    engine::Task Co_RetryLoad(AdLoadRetry& retry, AdLoadRetry::Retry next, void (AdManager::*load)());
    void ScheduleRetry(AdLoadRetry& retry, void (AdManager::*load)(), const char* what);
    /// Logs a load's waterfall (development builds).
    static void LogWaterfall(const sdk::WaterfallInfo& waterfall, bool loaded);

    [[nodiscard]] bool FreeAds() const;
    /// Loads an ad into `ads`' unit `unit`; its first load (`firstLoad`, then cleared) waits for
    /// a video bid of `slot` first when the bidder is up.
    void RequestFullScreenAd(sdk::FullScreenAds& ads, const std::string& unit, AdLoadRetry& retry, bool& firstLoad, const std::string& slot, int width,
                             int height);
    /// Sends a bid and, whatever its answer, hands it on (`keep`, under the mediation SDK's key
    /// for an answer or an error) and then loads.
    void LoadAfterBid(sdk::BidFormat format, int width, int height, const std::string& slot, std::function<void(const char*, std::any)> keep,
                      std::function<void()> load);

    Setup setup_;
    AdUnitIds units_;
    AdUnitIds bidderUnits_;
    sdk::MediationSdk* mediation_ = nullptr;
    sdk::Bidder* bidder_ = nullptr;
    std::unique_ptr<sdk::Attribution> attribution_;
    std::unique_ptr<sdk::EventAnalytics> events_;
    bool bidderInit_ = false;
    bool isFirstLoad_ = true;
    bool isRewardFirstLoad_ = true;
    bool isInterLoaded_ = false;
    /// A banner was made and not destroyed since; only such a banner can be shown.
    bool hasBanner_ = false;
    bool isBannerOn_ = false;
    /// Real time of the last interstitial attempt or close; the cooldown counts from it.
    double lastInterstitialTime_ = 0.0;
    AdLoadRetry interstitialRetry_;
    AdLoadRetry rewardedRetry_;
    /// Rewarded requests not yet shown, granted or given up, by id, with their callbacks.
    std::map<int, std::function<void()>> pendingRewards_;
    /// The request whose ad is on the screen.
    std::optional<int> showingRewardId_;
    /// One of the game's full-screen ads is on the screen, and the pause it caused.
    bool ownAdOnScreen_ = false;
    bool pausedByOwnAd_ = false;
    int interstitialsShown_ = 0;
    int rewardedShown_ = 0;
    bool isRewardedLoaded_ = false;
    bool isRewardedAdPlaying_ = false;
    int uniqueRewardId_ = 0;
    engine::Event<int> onRewardedClosed_;
    engine::Event<int> onRewardedFailed_;
};

}  // namespace orchard
