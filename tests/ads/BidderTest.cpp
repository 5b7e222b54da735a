#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ads/AdScene.h"
#include "tests/common/LogCapture.h"

namespace orchard::testing {
namespace {

/// The network that filled each first load, by format.
class FirstFills {
public:
    explicit FirstFills(AdScene& scene) : scene_(scene) { Listen(true); }
    ~FirstFills() { Listen(false); }
    FirstFills(const FirstFills&) = delete;
    FirstFills& operator=(const FirstFills&) = delete;

    std::vector<std::string> networks;

private:
    void Listen(bool listen) {
        ListenToEveryKind<&FirstFills::Loaded>(scene_.Mediation(), this, listen, [](auto& ads) -> auto& { return ads.OnAdLoaded(); });
    }
    void Loaded(const std::string&, const sdk::AdInfo& info) { networks.push_back(info.adFormat + " " + info.networkName); }

    AdScene& scene_;
};

// The bidder's bid goes first into the first load of each kind and wins it; a bidder that could
// not start leaves every load to the mediation SDK's own network, with one warning, and the
// game's ads load all the same.
TEST(Bidder, ItsBidsWinTheFirstLoadsAndWithoutItTheyGoStraightToTheMediation) {
    struct Case {
        bool initFails;
        std::vector<std::string> networks;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {false, {"BANNER LocalBidder", "INTER LocalBidder", "REWARDED LocalBidder"}, {}},
        {true, {"BANNER HouseAds", "INTER HouseAds", "REWARDED HouseAds"}, {"Bidder: could not start (the network could not be reached); ads load without its bids"}},
    };
    for (const Case& bidder : cases) {
        SCOPED_TRACE(bidder.initFails);
        AdScene scene;
        scene.Bidder().SetConditions({bidder.initFails, false});
        FirstFills fills(scene);
        LogCapture log;
        scene.harness.StepSeconds(2.0);
        EXPECT_EQ(fills.networks, bidder.networks);
        EXPECT_EQ(log.Warnings(), bidder.warnings);
    }
}

}  // namespace
}  // namespace orchard::testing
