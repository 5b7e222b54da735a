/*
 * Checks a number from JSON data before letting it into a field. The public overloads share one
 * template, which tests presence, type, range and wholeness in that order and writes the field
 * only when all of them pass.
 */
#include "framework/DataRange.h"

#include <cmath>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/JsonFile.h"

namespace orchard {

namespace {

template <typename T>
bool Read(const nlohmann::json& object, const DataRange& range, T& value, std::string_view source, DataPresence presence) {
    // The range is shown as the field holds it: whole numbers for an integer, a float's digits for a float.
    const T low = static_cast<T>(range.low);
    const T high = static_cast<T>(range.high);
    const auto found = object.find(range.key);
    if (found == object.end()) {
        if (presence == DataPresence::Required) {
            engine::Log::Error("{0} needs \"{1}\", a number from {2} to {3}; it keeps {4}", source, range.key, low, high, value);
        }
        // False stands for missing and rejected alike; an optional number that is missing adds no
        // log line.
        return false;
    }
    if (!found->is_number()) {
        engine::Log::Error("{0}: \"{1}\" is {2}, not a number from {3} to {4}; it keeps {5}", source, range.key, QuotedForLog(*found), low, high, value);
        return false;
    }
    const double number = found->get<double>();
    // Written as a negated "inside" test so that NaN, which fails every comparison, is rejected;
    // asking "below low or above high" would let it through.
    if (!(number >= range.low && number <= range.high)) {
        engine::Log::Error("{0}: \"{1}\" is {2}, outside {3} to {4}; it keeps {5}", source, range.key, number, low, high, value);
        return false;
    }
    // An integer field accepts 5.0 and refuses 5.5; for float and double this test is off.
    if (std::is_integral_v<T> && number != std::trunc(number)) {
        engine::Log::Error("{0}: \"{1}\" is {2}, not a whole number from {3} to {4}; it keeps {5}", source, range.key, number, low, high, value);
        return false;
    }
    // The range check protects this conversion only while the range itself fits the field's type,
    // so an int needs bounds that an int can hold.
    value = static_cast<T>(number);
    return true;
}

}  // namespace

bool ReadDataNumber(const nlohmann::json& object, const DataRange& range, float& value, std::string_view source, DataPresence presence) {
    return Read(object, range, value, source, presence);
}

bool ReadDataNumber(const nlohmann::json& object, const DataRange& range, double& value, std::string_view source, DataPresence presence) {
    return Read(object, range, value, source, presence);
}

bool ReadDataNumber(const nlohmann::json& object, const DataRange& range, int& value, std::string_view source, DataPresence presence) {
    return Read(object, range, value, source, presence);
}

}  // namespace orchard
