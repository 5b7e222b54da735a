#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/outbox/Outbox.h"

namespace sdk {

/// One named value of an analytics event: a text or a number.
struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// The analytics service of named events with parameters. The desktop has none: this stand-in
/// appends each event as one JSON line, its parameters in the order given, to its outbox file.
class EventAnalytics {
public:
    static constexpr const char* kOutboxName = "analytics_events.jsonl";

    /// `secrets` are withheld from the file (see Outbox).
    EventAnalytics(std::filesystem::path outbox, std::vector<std::string> secrets) : outbox_(std::move(outbox), std::move(secrets)) {}

    /// Sends the event `name` at once; the service takes care of delivery.
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) const;

private:
    Outbox outbox_;
};

}  // namespace sdk
