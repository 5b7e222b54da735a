#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Task;
}

namespace sdk {

/// What the bidder answers to a won bid. The app hands it to the mediation SDK unread.
struct BidResponse {
    std::string bidId;
    /// The price the bid was won at, in the bidder's own price points.
    std::string pricePoint;
};

/// Why a bid came back empty. The app hands it to the mediation SDK unread.
struct BidError {
    int code = 0;
    std::string message;
};

enum class BidFormat { Video, Banner };

/// A bid for one slot, sized in pixels (video) or density-independent pixels (banner).
struct BidRequest {
    BidFormat format = BidFormat::Video;
    int width = 0;
    int height = 0;
    std::string slotId;
};

/// The mediation SDKs the bidder can bid into.
enum class MediationNetwork { None, LocalMediation };

/// The outcome of bringing the bidder up.
struct BidderInitResult {
    bool ok = false;
    /// Why it failed; never shows the app id.
    std::string error;
};

/// A second ad network that bids into the mediation SDK's auctions. The desktop has none: this
/// stand-in answers bids from its own demand after `kBidSeconds` of real time, on the main
/// thread, and can be told to fail at start or to have no bids.
class Bidder : public engine::Component {
public:
    static constexpr double kBidSeconds = 0.2;

    /// What the stand-in's network does, for runs and tests that need its failures.
    struct Conditions {
        bool initFails = false;
        bool noBids = false;
    };

    Bidder() = default;
    explicit Bidder(const Conditions& conditions) : conditions_(conditions) {}

    /// Brings the network up for the app `appId`.
    BidderInitResult Initialize(std::string_view appId);
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    /// Names the mediation SDK whose auctions the bids go into; bids need one.
    void SetMediationNetwork(MediationNetwork network) { network_ = network; }
    void EnableTesting(bool testing) { testing_ = testing; }
    void EnableLogging(bool logging) { logging_ = logging; }

    /// Sends a bid; exactly one of the callbacks runs, a frame or more later.
    void RequestBid(const BidRequest& request, std::function<void(const BidResponse&)> onSuccess, std::function<void(const BidError&)> onFailure);

    void SetConditions(const Conditions& conditions) { conditions_ = conditions; }

private:
    engine::Task Co_Answer(BidRequest request, std::function<void(const BidResponse&)> onSuccess, std::function<void(const BidError&)> onFailure);

    Conditions conditions_;
    MediationNetwork network_ = MediationNetwork::None;
    bool initialized_ = false;
    bool testing_ = false;
    bool logging_ = false;
    int bidsWon_ = 0;
};

}  // namespace sdk
