/*
 * Brings the ad services up, handles the app's pause and return, and holds the loading steps that
 * interstitials and rewarded ads share. Awake creates the services, Start configures and starts
 * them, and OnSdkInitialized then subscribes the handlers and requests the first ad of each kind.
 * Full-screen loads pass through RequestFullScreenAd, which puts a bid in front of the first one
 * when the bidder is up. Failed full-screen loads go to ScheduleRetry and Co_RetryLoad, where one
 * AdLoadRetry per kind decides whether and when to try again.
 */
#include "ads/AdManager.h"

#include "engine/Services.h"
#include "engine/core/Format.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "framework/Variables.h"
#include "gameplay/GameManager.h"
#include "gameplay/scene/InGameScene.h"
#include "online/CloudData.h"
#include "online/ShareManager.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/bidder/Bidder.h"
#include "sdk/events/EventAnalytics.h"
#include "sdk/mediation/MediationSdk.h"
#include "settings/FontManager.h"
#include "settings/Localization.h"
#include "settings/LocalizedString.h"
#include "ui/PopupManager.h"
#include "ui/SceneController.h"

namespace orchard {

namespace {

/// The desktop plays the part of the Android build.
constexpr PhonePlatform kPlatform = PhonePlatform::Android;

/// The ad's words from the text table, in the language shown when the ad opens.
sdk::AdTexts AdTextsOf(const GoogleSheetTable* table) {
    if (table == nullptr) return {};
    // These functions look the text up when they are called, not here, so they follow a language
    // changed since start-up. They hold the bare table pointer, so the table must outlive whatever
    // keeps them.
    return {[table] { return LocalizedString::Parse(table, "{ad_label}"); },
            [table] { return LocalizedString::Parse(table, "{ad_close}"); },
            [table](int seconds) { return engine::Format(LocalizedString::Parse(table, "{ad_reward_in}"), seconds); },
            []() -> std::shared_ptr<const engine::Font> {
                const Localization* localization = Localization::Instance();
                FontManager* fonts = FontManager::Instance();
                return localization && fonts ? fonts->FontFor(localization->CurrentLanguage().Value()) : nullptr;
            }};
}

}  // namespace

AdManager::AdManager() = default;
AdManager::AdManager(const Setup& setup) : setup_(setup) {}
AdManager::~AdManager() = default;

void AdManager::OnSingletonAwake() {
    const std::filesystem::path& folder = engine::GetApplication().DataFolder();
    const std::vector<std::string> secrets = setup_.setting ? setup_.setting->Secrets() : std::vector<std::string>();
    attribution_ = std::make_unique<sdk::Attribution>(folder / sdk::Attribution::kOutboxName, secrets);
    events_ = std::make_unique<sdk::EventAnalytics>(folder / sdk::EventAnalytics::kOutboxName, secrets);
    mediation_ = &GetObject().AddComponent<sdk::MediationSdk>(setup_.fill, AdTextsOf(setup_.texts));
    bidder_ = &GetObject().AddComponent<sdk::Bidder>();
}

// Takes off what Start and OnSdkInitialized put on: the listeners are bound to this object and
// must not be called once it is gone.
void AdManager::OnSingletonDestroy() {
    ListenToBanner(false);
    ListenToInterstitials(false);
    ListenToRewarded(false);
    mediation_->OnSdkInitialized().RemoveListener<&AdManager::OnSdkInitialized>(this);
}

void AdManager::Start() {
    // A later copy gives way to the first before it has any SDK to start.
    if (mediation_ == nullptr || setup_.setting == nullptr) return;
    units_ = setup_.setting->AdUnits(kPlatform);
    bidderUnits_ = setup_.setting->BidderAdUnits(kPlatform);
    // Must come before the SDK starts: OnSdkInitialized sends the first requests, and these read
    // bidderInit_ to decide whether to wait for a bid.
    BidderInit();
#if ORCHARD_DEVELOPMENT
    mediation_->SetVerboseLogging(true);
#endif
    // Subscribed before InitializeSdk, so the event is caught even if it is raised inside that
    // call.
    mediation_->OnSdkInitialized().AddListener<&AdManager::OnSdkInitialized>(this);
    mediation_->SetSdkKey(setup_.setting->SdkKey());
    mediation_->InitializeSdk();
}

void AdManager::BidderInit() {
    engine::Log::Info("Bidder: starting");
    const sdk::BidderInitResult result = bidder_->Initialize(setup_.setting->BidderAppId());
    // A failure does not stop the ads: with the flag false, RequestBanner and RequestFullScreenAd
    // go ahead without a bid.
    bidderInit_ = result.ok;
    if (!result.ok) {
        engine::Log::Warning("Bidder: could not start ({0}); ads load without its bids", result.error);
        return;
    }
    bidder_->SetMediationNetwork(sdk::MediationNetwork::LocalMediation);
    engine::Log::Info("Bidder: initialized {0}", bidder_->IsInitialized());
}

// For each kind the handlers go on before the request, so a load that answers at once is still
// heard.
void AdManager::OnSdkInitialized(const sdk::SdkConfiguration&) {
    ListenToBanner(true);
    RequestBanner();
    ListenToInterstitials(true);
    RequestInterstitialVid();
    ListenToRewarded(true);
    RequestRewardedVideo();
}

void AdManager::ListenToInterstitials(bool listen) {
    sdk::FullScreenAds& ads = mediation_->Interstitial();
    Listen<&AdManager::OnInterstitialLoaded>(ads.OnAdLoaded(), listen);
    Listen<&AdManager::OnInterstitialLoadFailed>(ads.OnAdLoadFailed(), listen);
    Listen<&AdManager::OnInterstitialDisplayed>(ads.OnAdDisplayed(), listen);
    Listen<&AdManager::OnInterstitialDisplayFailed>(ads.OnAdDisplayFailed(), listen);
    Listen<&AdManager::OnInterstitialHidden>(ads.OnAdHidden(), listen);
    Listen<&AdManager::OnRevenuePaid>(ads.OnAdRevenuePaid(), listen);
}

void AdManager::ListenToRewarded(bool listen) {
    sdk::FullScreenAds& ads = mediation_->Rewarded();
    Listen<&AdManager::OnRewardedLoaded>(ads.OnAdLoaded(), listen);
    Listen<&AdManager::OnRewardedLoadFailed>(ads.OnAdLoadFailed(), listen);
    Listen<&AdManager::OnRewardedDisplayed>(ads.OnAdDisplayed(), listen);
    Listen<&AdManager::OnRewardedDisplayFailed>(ads.OnAdDisplayFailed(), listen);
    Listen<&AdManager::OnRewardedHidden>(ads.OnAdHidden(), listen);
    Listen<&AdManager::OnRewardedReceivedReward>(ads.OnAdReceivedReward(), listen);
    Listen<&AdManager::OnRevenuePaid>(ads.OnAdRevenuePaid(), listen);
}

void AdManager::ListenToBanner(bool listen) {
    sdk::BannerAds& banner = mediation_->Banner();
    Listen<&AdManager::OnBannerLoaded>(banner.OnAdLoaded(), listen);
    Listen<&AdManager::OnRevenuePaid>(banner.OnAdRevenuePaid(), listen);
}

// Pausing only records whether an own ad caused it; the work is done on the return. The cause is
// kept in pausedByOwnAd_ because ownAdOnScreen_ may be false again by then, when the ad's hidden
// event arrives before the app resumes.
void AdManager::OnApplicationPause(bool paused) {
    // A full-screen ad of the game's own covers it as an app of its own would: coming back from
    // it is no return of the player's, and must not open the settings or show another ad.
    if (paused) {
        if (ownAdOnScreen_) pausedByOwnAd_ = true;
        return;
    }
    if (std::exchange(pausedByOwnAd_, false)) return;
    const SceneController* scenes = SceneController::Instance();
    const GameManager* game = GameManager::Instance();
    PopupManager* popups = PopupManager::Instance();
    if (scenes == nullptr || game == nullptr || popups == nullptr || ShareManager::Instance() == nullptr) return;
    // The settings popup is the pause screen of a game in play; a finished game or a last chance
    // keeps its own popup in front.
    const bool gameEnding = popups->IsOpenPopup(PopupKind::PopupGameover) || popups->IsOpenPopup(PopupKind::PopupLastChance);
    if (scenes->CurrentSceneName() == kInGameSceneName && !game->LastChanceSequenceFlag() && !gameEnding) {
        popups->OpenPopup(PopupKind::PopupSettings);
    }
    ShowInterstitial();
}

bool AdManager::FreeAds() const { return setup_.cloudData != nullptr && setup_.cloudData->FreeAds; }

void AdManager::ShowMediationDebugger() {
#if ORCHARD_DEVELOPMENT
    mediation_->ShowMediationDebugger();
#endif
}

void AdManager::BidderEnableTest() {
    engine::Log::Info("Bidder: test mode with logging");
    bidder_->EnableTesting(true);
    bidder_->EnableLogging(true);
}

// Marks the load as under way first, which makes a retry still waiting no longer due. Loads after
// the first, and those without a bidder, go straight to the SDK.
void AdManager::RequestFullScreenAd(sdk::FullScreenAds& ads, const std::string& unit, AdLoadRetry& retry, bool& firstLoad, const std::string& slot,
                                    int width, int height) {
    retry.Loading();
    if (!firstLoad || !bidderInit_) {
        ads.Load(unit);
        return;
    }
    // Cleared before the bid answers, so a request made meanwhile does not ask for a second bid.
    // The lambdas hold ads and unit by reference and may run after this method returns, so both
    // must live as long as the manager; callers pass the SDK's own ad object and a field of
    // units_.
    firstLoad = false;
    LoadAfterBid(
        sdk::BidFormat::Video, width, height, slot, [&ads, &unit](const char* key, std::any answer) { ads.SetLocalExtraParameter(unit, key, std::move(answer)); },
        [&ads, &unit] { ads.Load(unit); });
}

// Both answers end in load, so a failed bid delays the ad but does not prevent it. keep runs first
// because the parameter has to be on the unit when the load goes out. Each callback holds its own
// copies, as the answer can come after this method has returned.
void AdManager::LoadAfterBid(sdk::BidFormat format, int width, int height, const std::string& slot, std::function<void(const char*, std::any)> keep,
                             std::function<void()> load) {
    bidder_->RequestBid(
        {format, width, height, slot},
        [keep, load](const sdk::BidResponse& response) {
            keep(sdk::MediationSdk::kBidResponseParameter, response);
            load();
        },
        [keep, load](const sdk::BidError& error) {
            keep(sdk::MediationSdk::kBidErrorParameter, error);
            load();
        });
}

engine::Task AdManager::Co_ShowDelay() {
    float waited = 0.0f;
    // Unscaled time keeps counting when game time is stopped. The bound is inclusive: with frames
    // of 0.25 s the sum is exactly 1.0 after four frames, so the wait ends with the fifth, at 1.25
    // s.
    while (waited <= kShowDelay) {
        co_await engine::NextFrame();
        waited += engine::GetTime().UnscaledDeltaTime();
    }
}

// Takes the next delay from the back-off: failures in a row give 3, 6, 12, 24, 48 and 60 s, and
// the seventh gives nothing, so only the log line follows. A fill or a request by the game sets it
// back to 3 s.
void AdManager::ScheduleRetry(AdLoadRetry& retry, void (AdManager::*load)(), const char* what) {
    if (const std::optional<AdLoadRetry::Retry> next = retry.Failed()) {
        StartTask(Co_RetryLoad(retry, *next, load));
        return;
    }
    engine::Log::Info("Ads: {0} loads keep failing; the next try waits until the game wants one", what);
}

// next is a copy because the caller's value is gone when the task resumes; retry is a reference so
// that its current state is seen, and must be a member of the manager. If ticket 1 waits while
// another load goes out and fails, ticket 2 is issued and the first task ends without loading.
engine::Task AdManager::Co_RetryLoad(AdLoadRetry& retry, AdLoadRetry::Retry next, void (AdManager::*load)()) {
    co_await engine::WaitUnscaledSeconds(next.delay);
    // A load the game asked for meanwhile took the retry's place.
    if (retry.IsDue(next)) (this->*load)();
}

void AdManager::LogWaterfall(const sdk::WaterfallInfo& waterfall, bool loaded) {
    engine::Log::DevInfo("Waterfall Name: {0} and Test Name: {1}", waterfall.name, waterfall.testName);
    engine::Log::DevInfo("Waterfall latency was: {0} milliseconds", waterfall.latencyMillis);
    for (const sdk::NetworkResponse& response : waterfall.networkResponses) {
        const std::string latency = "\n...latency: " + std::to_string(response.latencyMillis) + " milliseconds\n...credentials: " + response.credentials;
        std::string line = "Network -> " + response.mediatedNetwork;
        if (loaded) line += "\n...adLoadState: " + response.adLoadState;
        line += latency;
        // A failed load prints an error line for each network, even an empty one; a filled load
        // only for networks that reported an error.
        if (!loaded || !response.error.empty()) line += "\n...error: " + response.error;
        engine::Log::DevInfo("{0}", line);
    }
}

}  // namespace orchard
