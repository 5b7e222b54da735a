// The account record as the cloud store hands it back: any text. A text read as a record is merged
// with the device's copy, and the merge must give a record the game can hold that loses nothing
// either side had; what it writes must read back as the same record, byte for byte, or every
// start would send the cloud a record it already has.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "online/CloudDataFormat.h"

namespace {

using orchard::CloudDataFormat;
using orchard::testing::Require;

// A device's copy as a first start, a played account and one at the edges of every field leave it.
const CloudDataFormat kLocalCopies[] = {
    {},
    {"device-1", true, 1200, false, 7, false},
    {std::string(CloudDataFormat::kLongestDeviceId, 'd'), true, 2147483647, true, 2147483647, true},
};

void RequireHoldable(const CloudDataFormat& record) {
    Require(record.MaxScore >= 0 && record.ClearCount >= 0, "counts are not negative");
    Require(record.DeviceId.size() <= CloudDataFormat::kLongestDeviceId, "the device id is a device's");
}

void RequireRereads(const CloudDataFormat& record) {
    const std::string written = orchard::ToJson(record);
    const std::optional<CloudDataFormat> reread = orchard::ParseCloudData(written, "fuzz");
    Require(reread && *reread == record, "ToJson of a record reads back as the same record: " + written);
    Require(orchard::ToJson(*reread) == written, "a record read back writes the same text");
}

void RequireKeepsBoth(const CloudDataFormat& merged, const CloudDataFormat& cloud, const CloudDataFormat& local) {
    Require(merged.MaxScore == std::max(cloud.MaxScore, local.MaxScore), "the merge keeps the better best score");
    Require(merged.ClearCount == std::max(cloud.ClearCount, local.ClearCount), "the merge keeps the larger count");
    Require(merged.AdFlag == (cloud.AdFlag || local.AdFlag) && merged.FreeAds == (cloud.FreeAds || local.FreeAds) &&
                merged.Review == (cloud.Review || local.Review),
            "the merge keeps every flag either side set");
    Require(merged.DeviceId == (cloud.DeviceId.empty() ? local.DeviceId : cloud.DeviceId), "the device id is the cloud's unless it has none");
    Require(orchard::MergeCloudData(merged, local) == merged && orchard::MergeCloudData(merged, cloud) == merged,
            "merging again what was merged changes nothing");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orchard::testing::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<CloudDataFormat> cloud = orchard::ParseCloudData(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    // Text that is no record leaves the device's copy as it is.
    if (!cloud) return 0;
    RequireHoldable(*cloud);
    RequireRereads(*cloud);
    for (const CloudDataFormat& local : kLocalCopies) {
        const CloudDataFormat merged = orchard::MergeCloudData(*cloud, local);
        RequireHoldable(merged);
        RequireKeepsBoth(merged, *cloud, local);
        RequireRereads(merged);
    }
    return 0;
}
