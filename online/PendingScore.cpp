/*
 * Keeps at most one unreported score on the device, as a JSON object under a single store key.
 * Keep and Settle go through Read first, so an unusable record is deleted before either compares
 * scores. Each change is flushed at once rather than left for a later save.
 */
#include "online/PendingScore.h"

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace orchard {

std::optional<PendingScore> PendingScore::Read() {
    engine::KeyValueStore& store = engine::GetStore();
    if (!store.HasKey(kStoreKey)) return std::nullopt;
    const nlohmann::json stored = nlohmann::json::parse(store.GetString(kStoreKey), nullptr, false);
    const auto id = stored.is_object() ? stored.find("leaderboard") : stored.end();
    const auto score = stored.is_object() ? stored.find("score") : stored.end();
    // The parser stores a non-negative integer as unsigned, so a value above INT64_MAX must be
    // ruled out before the conversion, which would otherwise turn it negative.
    if (id != stored.end() && id->is_string() && !id->get_ref<const std::string&>().empty() && score != stored.end() &&
        score->is_number_integer() && (!score->is_number_unsigned() || score->get<std::uint64_t>() <= INT64_MAX)) {
        return PendingScore{id->get<std::string>(), score->get<std::int64_t>()};
    }
    engine::Log::Warning("The score waiting for the leaderboard is not one; it is dropped");
    store.DeleteKey(kStoreKey);
    store.Flush();
    return std::nullopt;
}

void PendingScore::Keep(const std::string& leaderboardId, std::int64_t score) {
    const std::optional<PendingScore> waiting = Read();
    if (waiting && waiting->leaderboardId == leaderboardId && waiting->score >= score) return;
    engine::KeyValueStore& store = engine::GetStore();
    store.SetString(kStoreKey, nlohmann::json{{"leaderboard", leaderboardId}, {"score", score}}.dump());
    store.Flush();
}

void PendingScore::Settle(const std::string& leaderboardId, std::int64_t score) {
    const std::optional<PendingScore> waiting = Read();
    // With 500 waiting, a report of 400 to the same board leaves it in place, while 500 or 700
    // clears it.
    if (!waiting || waiting->leaderboardId != leaderboardId || waiting->score > score) return;
    engine::KeyValueStore& store = engine::GetStore();
    store.DeleteKey(kStoreKey);
    store.Flush();
}

}  // namespace orchard
