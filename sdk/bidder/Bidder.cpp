/*
 * Simulates an ad network's bidding: each request starts a task that waits, then reports a win or
 * a failure through the matching callback. Initialization, network and conditions are read after
 * the wait, so a change made meanwhile still decides the answer.
 */
#include "sdk/bidder/Bidder.h"

#include "engine/log/Log.h"
#include "engine/tasks/Task.h"

namespace sdk {

namespace {

constexpr int kNotReady = 1;
constexpr int kNoBid = 204;

const char* NameOf(BidFormat format) { return format == BidFormat::Video ? "video" : "banner"; }

}  // namespace

BidderInitResult Bidder::Initialize(std::string_view appId) {
    if (appId.empty()) return {false, "no app id was given"};
    // Neither failure clears the flag, so a bidder that came up earlier stays initialized.
    if (conditions_.initFails) return {false, "the network could not be reached"};
    initialized_ = true;
    return {true, {}};
}

void Bidder::RequestBid(const BidRequest& request, std::function<void(const BidResponse&)> onSuccess, std::function<void(const BidError&)> onFailure) {
    StartTask(Co_Answer(request, std::move(onSuccess), std::move(onFailure)));
}

// The request is taken by value because the task outlives the caller's reference during the wait.
engine::Task Bidder::Co_Answer(BidRequest request, std::function<void(const BidResponse&)> onSuccess, std::function<void(const BidError&)> onFailure) {
    co_await engine::WaitUnscaledSeconds(kBidSeconds);
    BidError error;
    if (!initialized_ || network_ == MediationNetwork::None || request.slotId.empty()) {
        error = {kNotReady, "the bidder is not initialized, has no mediation network or no slot"};
    } else if (conditions_.noBids) {
        error = {kNoBid, "no bid"};
    } else {
        // Raised before the id is built, so the first win is "bid-1"; failed bids use up no
        // number.
        ++bidsWon_;
        if (logging_) engine::Log::Info("Bidder: {0} bid {1} won, {2}x{3}", NameOf(request.format), bidsWon_, request.width, request.height);
        if (onSuccess) onSuccess({"bid-" + std::to_string(bidsWon_), testing_ ? "test" : "p1"});
        // Without this a won bid would go on to the failure callback.
        co_return;
    }
    if (logging_) engine::Log::Info("Bidder: {0} bid failed: {1}", NameOf(request.format), error.message);
    if (onFailure) onFailure(error);
}

}  // namespace sdk
