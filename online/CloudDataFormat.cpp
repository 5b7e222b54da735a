/*
 * Converts the account record to and from JSON text and merges two copies of it. Reading is strict
 * about the members it knows: one bad value throws `WrongShape`, which `ParseCloudData` turns into
 * an error line and an empty result, so no half-read record gets out. Members it does not know are
 * skipped, and missing ones keep their defaults. A new field needs a row in `kMembers`, an entry
 * in `ToJson` and a line in `MergeCloudData`, or it is lost on the way.
 */
#include "online/CloudDataFormat.h"

#include <algorithm>
#include <array>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/AsciiCase.h"
#include "framework/JsonFile.h"

namespace orchard {

namespace {

/// Thrown inside the reader for a record of the wrong shape; never leaves this file.
struct WrongShape {
    std::string what;
};

bool ReadFlag(const nlohmann::json& value, std::string_view name) {
    if (!value.is_boolean()) throw WrongShape{std::string(name) + " is not true or false"};
    return value.get<bool>();
}

/// A count the game only ever raises from 0, so below 0 or past 32 bits no game wrote it.
std::int32_t ReadCount(const nlohmann::json& value, std::string_view name) {
    // JSON numbers such as 5.0 or 1e3 are held as floating point, so they are refused here even
    // though their value is whole.
    if (!value.is_number_integer()) throw WrongShape{std::string(name) + " is not a whole number"};
    // The JSON library's parser stores a number without a minus sign as unsigned, so of parsed
    // numbers only -0 gets past the negative check, and it reads as 0.
    if (!value.is_number_unsigned()) {
        if (value.get<std::int64_t>() < 0) throw WrongShape{std::string(name) + " is negative"};
        return 0;
    }
    // Compared at 64 bits before narrowing: 2147483647 passes and 2147483648 is refused, where a
    // cast first would turn it negative.
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw WrongShape{std::string(name) + " is past 32 bits"};
    }
    return static_cast<std::int32_t>(value.get<std::uint64_t>());
}

std::string ReadDeviceId(const nlohmann::json& value) {
    // A null id counts as an empty one, which lets the other copy's id win in the merge.
    if (value.is_null()) return {};
    if (!value.is_string()) throw WrongShape{"DeviceId is not a text"};
    std::string id = value.get<std::string>();
    if (id.size() > CloudDataFormat::kLongestDeviceId) throw WrongShape{"DeviceId is longer than any device's"};
    return id;
}

/// A stored member and how it is read into the record.
struct Member {
    std::string_view name;
    void (*read)(CloudDataFormat& record, const nlohmann::json& value);
};

// A row's position also indexes `seen` in `ReadRecord`; the order has no other meaning. The
// lambdas capture nothing, which lets them convert to plain function pointers in a constant table.
constexpr std::array<Member, 6> kMembers = {{
    {"DeviceId", [](CloudDataFormat& record, const nlohmann::json& value) { record.DeviceId = ReadDeviceId(value); }},
    {"AdFlag", [](CloudDataFormat& record, const nlohmann::json& value) { record.AdFlag = ReadFlag(value, "AdFlag"); }},
    {"MaxScore", [](CloudDataFormat& record, const nlohmann::json& value) { record.MaxScore = ReadCount(value, "MaxScore"); }},
    {"FreeAds", [](CloudDataFormat& record, const nlohmann::json& value) { record.FreeAds = ReadFlag(value, "FreeAds"); }},
    {"ClearCount", [](CloudDataFormat& record, const nlohmann::json& value) { record.ClearCount = ReadCount(value, "ClearCount"); }},
    {"Review", [](CloudDataFormat& record, const nlohmann::json& value) { record.Review = ReadFlag(value, "Review"); }},
}};

CloudDataFormat ReadRecord(const nlohmann::json& object) {
    if (!object.is_object()) throw WrongShape{"the text is not a JSON object"};
    CloudDataFormat record;
    std::array<bool, kMembers.size()> seen{};
    for (const auto& item : object.items()) {
        const std::string& name = item.key();
        const auto member = std::ranges::find_if(kMembers, [&name](const Member& known) { return SameLetters(name, known.name); });
        // Skipped members are not kept, so they are gone once the record is written again.
        if (member == kMembers.end()) continue;
        bool& wasSeen = seen[static_cast<std::size_t>(member - kMembers.begin())];
        // Which of two spellings wins would depend on the reader; neither is trusted.
        if (wasSeen) throw WrongShape{"two members name " + std::string(member->name)};
        wasSeen = true;
        member->read(record, item.value());
    }
    return record;
}

}  // namespace

std::string ToJson(const CloudDataFormat& record) {
    const nlohmann::ordered_json object = {{"DeviceId", record.DeviceId},     {"AdFlag", record.AdFlag},
                                           {"MaxScore", record.MaxScore},     {"FreeAds", record.FreeAds},
                                           {"ClearCount", record.ClearCount}, {"Review", record.Review}};
    // Writes a single compact line. Bytes that are not valid UTF-8, possible in the device id, are
    // replaced instead of making `dump` throw, so a save still produces a text.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<CloudDataFormat> ParseCloudData(std::string_view text, std::string_view source) {
    // `source` only names the record's origin in error lines; it has no effect on the reading.
    const std::optional<nlohmann::json> root = ParseJson(text, source);
    if (!root) return std::nullopt;
    try {
        return ReadRecord(*root);
    } catch (const WrongShape& fault) {
        engine::Log::Error("{0}: not an account record: {1}", source, fault.what);
    }
    return std::nullopt;
}

// Each count takes the larger value and each flag stays set if either side has it, so merging the
// same copies again changes nothing. It also means a lowered count or a cleared flag comes back
// from the other copy.
CloudDataFormat MergeCloudData(const CloudDataFormat& cloud, const CloudDataFormat& local) {
    CloudDataFormat merged;
    // The one field where the order of arguments matters: with ids "A" in the cloud and "B" here,
    // "A" is kept.
    merged.DeviceId = cloud.DeviceId.empty() ? local.DeviceId : cloud.DeviceId;
    merged.AdFlag = cloud.AdFlag || local.AdFlag;
    merged.MaxScore = std::max(cloud.MaxScore, local.MaxScore);
    merged.FreeAds = cloud.FreeAds || local.FreeAds;
    merged.ClearCount = std::max(cloud.ClearCount, local.ClearCount);
    merged.Review = cloud.Review || local.Review;
    return merged;
}

}  // namespace orchard
