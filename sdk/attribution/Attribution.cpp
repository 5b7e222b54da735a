/*
 * Turns attribution events and ad revenue into JSON records and appends one to the outbox for each
 * accepted call.
 */
#include "sdk/attribution/Attribution.h"

#include "engine/log/Log.h"

namespace sdk {

void Attribution::TrackEvent(const AttributionEvent& event) const {
    if (event.token.empty()) {
        engine::Log::Error("Attribution: an event without a token is not sent");
        return;
    }
    // Made an object explicitly so that an event without parameters is written with {} and not
    // null. Parameters keep their order; a repeated name keeps its first place and takes the last
    // value.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& [name, value] : event.callbackParameters) parameters[name] = value;
    // The token names the event in the service's account; the file keeps it to itself.
    outbox_.Append({{"kind", "event"}, {"token", Outbox::kWithheld}, {"callback_parameters", std::move(parameters)}});
}

void Attribution::TrackAdRevenue(const AdRevenue& revenue) const {
    // Values are recorded as given, a zero revenue or an empty currency included.
    outbox_.Append({{"kind", "ad_revenue"},
                    {"source", revenue.source},
                    {"revenue", revenue.revenue},
                    {"currency", revenue.currency},
                    {"ad_revenue_network", revenue.adRevenueNetwork},
                    {"ad_revenue_unit", revenue.adRevenueUnit},
                    {"ad_revenue_placement", revenue.adRevenuePlacement}});
}

}  // namespace sdk
