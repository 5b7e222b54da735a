#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "sdk/outbox/Outbox.h"

namespace sdk {

/// An event of the attribution service: the token the service's account gave it, and callback
/// parameters that travel with it.
struct AttributionEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

/// The revenue of one ad impression, as the attribution service records it.
struct AdRevenue {
    /// Who reports it: `Attribution::kSourceLocalMediation` for the mediation SDK.
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

/// The attribution service: named events by token and ad revenue. The desktop has none: this
/// stand-in appends each record as one JSON line to its outbox file, an event's token withheld
/// (its callback parameters say what it was).
class Attribution {
public:
    static constexpr const char* kOutboxName = "attribution.jsonl";
    /// The source of revenue that the local mediation SDK reports.
    static constexpr const char* kSourceLocalMediation = "local_mediation_sdk";

    /// `secrets` (the tokens among them) are withheld from the file (see Outbox).
    Attribution(std::filesystem::path outbox, std::vector<std::string> secrets) : outbox_(std::move(outbox), std::move(secrets)) {}

    /// Sends the event at once; an event without a token is refused with one error line.
    void TrackEvent(const AttributionEvent& event) const;
    void TrackAdRevenue(const AdRevenue& revenue) const;

private:
    Outbox outbox_;
};

}  // namespace sdk
