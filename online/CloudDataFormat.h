#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orchard {

/// The account record as it is stored, in the cloud and in the device's copy.
struct CloudDataFormat {
    /// Longer ids are no device's: a text that holds one is not a record.
    static constexpr std::size_t kLongestDeviceId = 256;

    std::string DeviceId;
    bool AdFlag = false;
    std::int32_t MaxScore = 0;
    bool FreeAds = false;
    std::int32_t ClearCount = 0;
    bool Review = false;

    friend bool operator==(const CloudDataFormat&, const CloudDataFormat&) = default;
};

/// One JSON object without white space, the six members in record order.
[[nodiscard]] std::string ToJson(const CloudDataFormat& record);

/// Reads a stored record: member names in any letter case, missing members keep a fresh record's
/// values, unknown ones are ignored, a null `DeviceId` is empty. Text that is no JSON object, a
/// member of the wrong type, a negative count or one past 32 bits, an overlong device id, or two
/// members naming one field give one error line that names `source`, and nothing.
[[nodiscard]] std::optional<CloudDataFormat> ParseCloudData(std::string_view text, std::string_view source);

/// What two copies of one account add up to: neither loses a best score, a finished game or a
/// flag the other set. The device id is the cloud's, unless the cloud has none.
[[nodiscard]] CloudDataFormat MergeCloudData(const CloudDataFormat& cloud, const CloudDataFormat& local);

}  // namespace orchard
