#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace orchard {

/// A number of designer data, by the key that holds it, and the range a sane value lies in (both
/// ends included). Each data file states its numbers' ranges in one table of these.
struct DataRange {
    std::string_view key;
    double low;
    double high;
};

/// Whether a missing number is a fault: a required one gives an error line when it is missing.
enum class DataPresence { Optional, Required };

/// Reads `range.key` of `object` into `value` when the object holds it, and says whether it did.
/// A value of the wrong type, not whole where `value` is an integer, not finite, or outside the
/// range gives one error line naming `source`, the key, the value and the range, and `value`
/// keeps what it held:
///
///     game.json: "boxTopY" is 1e+300, outside -50 to 50; it keeps 4
///
/// The range is checked before the value is converted, so no number is too large to convert.
bool ReadDataNumber(const nlohmann::json& object, const DataRange& range, float& value, std::string_view source,
                    DataPresence presence = DataPresence::Optional);
bool ReadDataNumber(const nlohmann::json& object, const DataRange& range, double& value, std::string_view source,
                    DataPresence presence = DataPresence::Optional);
bool ReadDataNumber(const nlohmann::json& object, const DataRange& range, int& value, std::string_view source,
                    DataPresence presence = DataPresence::Optional);

}  // namespace orchard
