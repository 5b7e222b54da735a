/*
 * Plays a banner, an interstitial and a rewarded ad, and checks what each paid impression leaves
 * in the attribution and event outboxes. A listener on the mediation SDK notes the size of both
 * outboxes at the moment of each payment, which shows what was written at once and what came
 * later. After the last ad the full outboxes are read and matched to the impressions by position,
 * so the order of payments matters throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/attribution/Attribution.h"
#include "sdk/events/EventAnalytics.h"
#include "sdk/mediation/FullScreenAdView.h"
#include "tests/ads/AdScene.h"

namespace orchard::testing {
namespace {

/// Every paid impression the SDK reports, with what the outboxes held at that moment.
class ImpressionLog {
public:
    // Registers its own address with the SDK, so the log can't be copied and must be destroyed
    // before the scene it refers to, as it is when declared after it.
    explicit ImpressionLog(AdScene& scene) : scene_(scene) { Listen(true); }
    ~ImpressionLog() { Listen(false); }
    ImpressionLog(const ImpressionLog&) = delete;
    ImpressionLog& operator=(const ImpressionLog&) = delete;

    struct Paid {
        sdk::AdInfo info;
        // Outbox sizes when the payment was heard, this impression's own entry included if it was
        // already written.
        std::size_t revenueRecords = 0;
        std::size_t impressionEvents = 0;
    };
    std::vector<Paid> paid;

private:
    void Listen(bool listen) {
        // The same call adds or removes the handler depending on the flag; the lambda picks the
        // revenue event from each kind of ad.
        ListenToEveryKind<&ImpressionLog::Paid>(scene_.Mediation(), this, listen, [](auto& ads) -> auto& { return ads.OnAdRevenuePaid(); });
    }
    void Paid(const std::string&, const sdk::AdInfo& info) {
        paid.push_back({info, scene_.Records(sdk::Attribution::kOutboxName).size(), scene_.Records(sdk::EventAnalytics::kOutboxName).size()});
    }

    AdScene& scene_;
};

// The log listens once the SDK has started, after the ad manager, so it hears each payment
// after the manager did: the attribution record is written at once, the analytics event one
// frame later.
TEST(AdRevenue, EveryPaidImpressionIsOneRevenueRecordAtOnceAndOneImpressionEventAFrameLater) {
    AdScene scene;
    while (!scene.Mediation().IsInitialized()) scene.harness.StepFrames(1);
    // Created before the cooldown is waited out, since the banner comes up and is paid in that
    // time; a later log would miss it and the counts below would differ.
    ImpressionLog impressions(scene);
    scene.PassStartCooldown();
    scene.Ads().ShowInterstitial();
    ASSERT_TRUE(scene.WaitForAd());
    scene.harness.StepSeconds(sdk::FullScreenAdView::kInterstitialCloseDelay + 0.1);
    ASSERT_TRUE(scene.TapClose());
    scene.Ads().ShowRewardedAd();
    ASSERT_TRUE(scene.WaitForAd());
    // Closed without waiting for the reward: the impression is paid for being shown, not for being
    // watched to its end.
    ASSERT_TRUE(scene.TapClose());
    // Gives the last impression's analytics event, which is a frame behind its payment, time to
    // reach the outbox.
    scene.harness.StepFrames(2);

    std::vector<std::string> formats;
    for (const auto& impression : impressions.paid) formats.push_back(impression.info.adFormat);
    ASSERT_EQ(formats, (std::vector<std::string>{"BANNER", "INTER", "REWARDED"}));
    const auto revenue = scene.Records(sdk::Attribution::kOutboxName);
    const auto events = scene.Records(sdk::EventAnalytics::kOutboxName);
    // Equal sizes are asserted, not just expected, because the loop indexes all three lists with
    // the same i.
    ASSERT_EQ(revenue.size(), impressions.paid.size());
    ASSERT_EQ(events.size(), impressions.paid.size());
    for (std::size_t i = 0; i < impressions.paid.size(); ++i) {
        SCOPED_TRACE(formats[i]);
        const sdk::AdInfo& info = impressions.paid[i].info;
        EXPECT_GT(info.revenue, 0.0);
        // For the second impression, i = 1, the revenue outbox already holds 2 records, its own
        // included, while the event outbox holds 1, that of the impression before.
        EXPECT_EQ(impressions.paid[i].revenueRecords, i + 1);
        EXPECT_EQ(impressions.paid[i].impressionEvents, i);

        // The whole record is compared, so a missing or extra field fails too. The ad unit must
        // appear as the withheld mark and not as its id, here and in the event below.
        const nlohmann::ordered_json expectedRevenue = {{"kind", "ad_revenue"},
                                                        {"source", sdk::Attribution::kSourceLocalMediation},
                                                        {"revenue", info.revenue},
                                                        {"currency", "USD"},
                                                        {"ad_revenue_network", info.networkName},
                                                        {"ad_revenue_unit", sdk::Outbox::kWithheld},
                                                        {"ad_revenue_placement", ""}};
        EXPECT_EQ(revenue[i], expectedRevenue);
        const nlohmann::ordered_json expectedEvent = {{"event", "ad_impression"},
                                                      {"parameters",
                                                       {{"ad_platform", sdk::MediationSdk::kPlatformName},
                                                        {"ad_source", info.networkName},
                                                        {"ad_unit_name", sdk::Outbox::kWithheld},
                                                        {"ad_format", info.adFormat},
                                                        {"value", info.revenue},
                                                        {"currency", "USD"}}}};
        EXPECT_EQ(events[i], expectedEvent) << events[i].dump();
    }
}

}  // namespace
}  // namespace orchard::testing
