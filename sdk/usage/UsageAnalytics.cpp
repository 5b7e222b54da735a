/*
 * Starts the analytics session: Start checks the form of the API key, then appends one
 * session_start record to the outbox. A rejected key leaves the state unchanged, so a later call
 * can still succeed.
 */
#include "sdk/usage/UsageAnalytics.h"

#include <algorithm>
#include <ctime>

#include "engine/log/Log.h"

namespace sdk {

namespace {

bool IsApiKey(std::string_view key) {
    return key.size() == UsageAnalytics::kApiKeyLength &&
           std::ranges::all_of(key, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

const char* NameOf(UsageLogLevel level) {
    switch (level) {
        case UsageLogLevel::Error: return "error";
        case UsageLogLevel::Warning: return "warning";
        case UsageLogLevel::Info: return "info";
        case UsageLogLevel::Debug: return "debug";
        case UsageLogLevel::Verbose: return "verbose";
    }
    // Reached only by a value that matches none of the cases, such as one cast from an integer.
    return "warning";
}

/// Now, in UTC, as "2024-05-01T12:34:56Z".
std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The pattern gives 20 characters for a four-digit year, which fit with the terminator.
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

bool UsageAnalytics::Start(std::string_view apiKey, const UsageConfiguration& configuration) {
    // A repeated call succeeds without looking at its key or configuration, and writes no second
    // record.
    if (started_) return true;
    if (!IsApiKey(apiKey)) {
        engine::Log::Error("Usage analytics: the API key is not {0} upper-case letters and digits; the service stays off", kApiKeyLength);
        return false;
    }
    // The service counts as started whether or not the record below gets written.
    started_ = true;
    outbox_.Append({{"kind", "session_start"},
                    {"time", UtcNow()},
                    {"api_key", Outbox::kWithheld},
                    {"crash_reporting", configuration.crashReporting},
                    {"logging", configuration.logging},
                    {"log_level", NameOf(configuration.logLevel)}});
    return true;
}

}  // namespace sdk
