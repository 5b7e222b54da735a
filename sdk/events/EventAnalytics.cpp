/*
 * Turns an event and its parameters into one JSON object and appends it to the outbox.
 */
#include "sdk/events/EventAnalytics.h"

namespace sdk {

void EventAnalytics::LogEvent(std::string_view name, std::span<const EventParameter> parameters) const {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const EventParameter& parameter : parameters) {
        // A repeated name keeps its first place and takes the last value.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    outbox_.Append({{"event", name}, {"parameters", std::move(values)}});
}

}  // namespace sdk
