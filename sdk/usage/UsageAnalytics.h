#pragma once

#include <filesystem>
#include <string_view>

#include "sdk/outbox/Outbox.h"

namespace sdk {

enum class UsageLogLevel { Error, Warning, Info, Debug, Verbose };

/// How the usage analytics service runs once started.
struct UsageConfiguration {
    bool crashReporting = false;
    bool logging = false;
    UsageLogLevel logLevel = UsageLogLevel::Warning;
};

/// The usage analytics service: started once with the app's API key, it then records the app's
/// sessions (and crashes) by itself. The desktop has none: this stand-in appends the session's
/// start as one JSON line to its outbox file, the key withheld.
class UsageAnalytics {
public:
    static constexpr const char* kOutboxName = "usage_analytics.jsonl";
    /// The service's keys are this many upper-case letters and digits.
    static constexpr std::size_t kApiKeyLength = 20;

    /// `secrets` are withheld from the file (see Outbox).
    UsageAnalytics(std::filesystem::path outbox, std::vector<std::string> secrets) : outbox_(std::move(outbox), std::move(secrets)) {}

    /// Starts the service; a second start does nothing. A key of the wrong shape is refused with
    /// one error line that does not show it, and the service stays off.
    bool Start(std::string_view apiKey, const UsageConfiguration& configuration);

private:
    Outbox outbox_;
    bool started_ = false;
};

}  // namespace sdk
