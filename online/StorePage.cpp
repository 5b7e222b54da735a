/*
 * Loads the store page's host and package id from JSON and builds an https address from them. Load
 * passes each key to ReadPart with its validator, and a missing or refused value leaves the field
 * unchanged. The validators split their text at dots through AllParts; the few characters they let
 * through are what allows Address to join the parts without escaping.
 */
#include "online/StorePage.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/JsonFile.h"

namespace orchard {

namespace {

// DNS's own limits on a whole name and on one label, in characters.
constexpr std::size_t kLongestHostName = 253;
constexpr std::size_t kLongestHostLabel = 63;

// The cast is needed because isalnum is undefined for negative values, which a char above 127 can
// be.
bool IsAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

/// Whether every dot-separated part of `text` passes `isPart`, with at least `fewest` parts.
template <typename IsPart>
bool AllParts(std::string_view text, std::size_t fewest, IsPart isPart) {
    std::size_t parts = 0;
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        if (!isPart(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start))) return false;
        ++parts;
        if (dot == std::string_view::npos) return parts >= fewest;
        // After a trailing dot this equals the text's length, where substr still gives an empty
        // part, so "a.b." is judged with a third, empty part.
        start = dot + 1;
    }
}

// Two labels are the least, so "localhost" is refused; so is "example.com:80", for its colon.
bool IsHostName(std::string_view host) {
    if (host.size() > kLongestHostName) return false;
    return AllParts(host, 2, [](std::string_view label) {
        // The emptiness test comes first because front and back need a character to read.
        return !label.empty() && label.size() <= kLongestHostLabel && label.front() != '-' && label.back() != '-' &&
               std::all_of(label.begin(), label.end(), [](char c) { return IsAsciiAlnum(c) || c == '-'; });
    });
}

// "com.example_1" passes, while "com.1example" fails on the digit that leads its second segment.
bool IsPackageName(std::string_view id) {
    return AllParts(id, 2, [](std::string_view segment) {
        return !segment.empty() && std::isalpha(static_cast<unsigned char>(segment.front())) != 0 &&
               std::all_of(segment.begin(), segment.end(), [](char c) { return IsAsciiAlnum(c) || c == '_'; });
    });
}

/// One part of the address: a text of its kind (`what`, checked by `isValid`).
void ReadPart(const nlohmann::json& root, std::string_view source, const char* key, const char* what, bool (*isValid)(std::string_view),
              std::string& part) {
    const auto value = root.find(key);
    if (value == root.end()) {
        engine::Log::Error("{0}: \"{1}\" is missing; the store page keeps \"{2}\"", source, key, part);
        return;
    }
    // The type is tested first, since get_ref throws on a value that is no string.
    if (!value->is_string() || !isValid(value->get_ref<const std::string&>())) {
        engine::Log::Error("{0}: \"{1}\" is {2}, which is not a {3}; the store page keeps \"{4}\"", source, key, QuotedForLog(*value),
                           what, part);
        return;
    }
    part = value->get<std::string>();
}

}  // namespace

std::string StorePage::Address() const {
    if (host.empty() || packageId.empty()) return {};
    return "https://" + host + "/store/apps/details?id=" + packageId;
}

void StorePage::Load(const nlohmann::json& root, std::string_view source) {
    if (!root.is_object()) {
        engine::Log::Error("{0}: the store page must be a JSON object", source);
        return;
    }
    ReadPart(root, source, "host", "host name", IsHostName, host);
    // Each part is judged by itself, so a new host can be taken while the old package id stays.
    ReadPart(root, source, "packageId", "package name", IsPackageName, packageId);
}

}  // namespace orchard
