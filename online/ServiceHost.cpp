/*
 * Reads the game service's host from parsed JSON into a string that already holds a fallback,
 * which stays in force when the key is missing or its value is no string.
 */
#include "online/ServiceHost.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/JsonFile.h"

namespace orchard {

void ReadServiceHost(const nlohmann::json& root, std::string_view source, std::string& host) {
    // A file that is no object finds no key either.
    const auto value = root.find("serviceHost");
    if (value == root.end()) {
        engine::Log::Error("{0}: \"serviceHost\" is missing; the game service stays at \"{1}\"", source, host);
        return;
    }
    if (!value->is_string()) {
        engine::Log::Error("{0}: \"serviceHost\" is {1}, which is no text; the game service stays at \"{2}\"", source, QuotedForLog(*value), host);
        return;
    }
    // Any string is taken as it stands; its form is not checked here.
    host = value->get<std::string>();
}

}  // namespace orchard
