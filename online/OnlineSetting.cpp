/*
 * Fills the game service's settings from a JSON object, one member at a time. Each text goes
 * through `ReadText` with a test of its own, and the latency is read against its range, so a
 * faulty member does not stop the others. A refused text leaves its field untouched, so a second
 * load keeps what the first one read.
 */
#include "online/OnlineSetting.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/DataRange.h"
#include "framework/JsonFile.h"
#include "sdk/gameservice/PlayerNames.h"

namespace orchard {

namespace {

constexpr DataRange kLatency{"latencySeconds", 0.0, 5.0};

// "score1" passes and "score-1" does not. The cast is needed because `isalnum` is undefined for
// negative values, which a plain `char` can hold.
bool IsLeaderboardId(std::string_view id) {
    return !id.empty() && id.size() <= OnlineSetting::kLongestLeaderboardId &&
           std::ranges::all_of(id, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A name is refused rather than repaired: it passes only if cleaning would change nothing.
bool IsShowable(std::string_view text) { return !text.empty() && sdk::CleanPlayerName(text) == text; }

bool IsHost(std::string_view text) { return !text.empty(); }

void ReadText(const nlohmann::json& root, const char* key, bool (*isValid)(std::string_view), const char* what, std::string& value,
              std::string_view source) {
    const auto found = root.find(key);
    if (found == root.end()) {
        engine::Log::Error("{0}: \"{1}\" is missing; it keeps \"{2}\"", source, key, value);
        return;
    }
    // The type is tested first because `get_ref` throws when the value is not a string.
    if (!found->is_string() || !isValid(found->get_ref<const std::string&>())) {
        engine::Log::Error("{0}: \"{1}\" is {2}, which is not {3}; it keeps \"{4}\"", source, key, QuotedForLog(*found), what, value);
        return;
    }
    value = found->get<std::string>();
}

}  // namespace

void OnlineSetting::Load(const nlohmann::json& root, std::string_view source) {
    if (!root.is_object()) {
        engine::Log::Error("{0}: not an object of the game service's settings; it keeps its defaults", source);
        return;
    }
    constexpr const char* kId = "an id of letters and digits";
    constexpr const char* kName = "a name to show";
    ReadText(root, "leaderboardId_Android", IsLeaderboardId, kId, androidLeaderboardId_, source);
    ReadText(root, "leaderboardId_iOS", IsLeaderboardId, kId, iosLeaderboardId_, source);
    ReadText(root, "leaderboardTitle", IsShowable, kName, leaderboardTitle_, source);
    ReadText(root, "defaultPlayerName", IsShowable, kName, defaultPlayerName_, source);
    ReadDataNumber(root, kLatency, latencySeconds_, source, DataPresence::Required);
    ReadText(root, "serviceHost", IsHost, "a host", serviceHost_, source);
}

}  // namespace orchard
