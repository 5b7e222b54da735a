/*
 * Reads the fields of one JSON object, checking its set of keys once on construction and each
 * value's type and range when it is asked for. Lookups end in Find; the required readers call
 * Require first and then unwrap what the optional reader returns. A bad value is reported at the
 * path of its key, a missing or unexpected key at the path of the object. The object is held by
 * reference, so the JSON must outlive its reader.
 */
#include "tools/synth/JsonFields.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/RecipeError.h"

namespace orchard::synth {

namespace {

std::string ListKeys(std::initializer_list<std::string_view> keys) {
    std::string list;
    for (const std::string_view key : keys) {
        if (!list.empty()) list += ", ";
        list += key;
    }
    return list;
}

}  // namespace

JsonFields::JsonFields(const nlohmann::json& value, std::string place, std::initializer_list<std::string_view> keys)
    : object_(value), place_(std::move(place)) {
    if (!value.is_object()) throw RecipeError(place_, "must be an object");
    for (const auto& [key, ignored] : value.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            throw RecipeError(place_, "unexpected key \"" + key + "\" (expected one of: " + ListKeys(keys) + ")");
        }
    }
}

// At the top level the place is empty and "tempo" stays "tempo"; below it, "voices[1]" and "duty"
// give "voices[1].duty".
std::string JsonFields::PlaceOf(std::string_view key) const {
    return place_.empty() ? std::string(key) : place_ + "." + std::string(key);
}

const nlohmann::json* JsonFields::Find(std::string_view key) const {
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

const nlohmann::json& JsonFields::Require(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) throw RecipeError(place_, "missing \"" + std::string(key) + "\"");
    return *value;
}

std::optional<double> JsonFields::OptionalNumber(std::string_view key, Range range) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return std::nullopt;
    // Anything but a number becomes NaN, so a wrong type and a value out of range share one error.
    const double number = value->is_number() ? value->get<double>() : NAN;
    // NaN fails both comparisons, so the negated form rejects it; testing for below low or above
    // high would let it through.
    if (!(number >= range.low && number <= range.high)) {
        throw RecipeError(PlaceOf(key), "must be a number from " + NumberText(range.low) + " to " + NumberText(range.high));
    }
    return number;
}

// The fallback is returned as it is, without a range check.
double JsonFields::Number(std::string_view key, Range range, double fallback) const {
    return OptionalNumber(key, range).value_or(fallback);
}

double JsonFields::RequiredNumber(std::string_view key, Range range) const {
    (void)Require(key);
    // Require has thrown by now if the key is missing, so the optional holds a value.
    return *OptionalNumber(key, range);
}

std::int64_t JsonFields::Integer(std::string_view key, std::int64_t low, std::int64_t high, std::int64_t fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return fallback;
    // A number written as 3.0 is a float to nlohmann and is refused, even though it is whole.
    if (!value->is_number_integer() || value->get<std::int64_t>() < low || value->get<std::int64_t>() > high) {
        throw RecipeError(PlaceOf(key), "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value->get<std::int64_t>();
}

std::optional<std::string> JsonFields::OptionalText(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_string()) throw RecipeError(PlaceOf(key), "must be text");
    return value->get<std::string>();
}

std::string JsonFields::RequiredText(std::string_view key) const {
    (void)Require(key);
    return *OptionalText(key);
}

std::string ElementPlace(const std::string& place, std::size_t index) { return place + "[" + std::to_string(index) + "]"; }

}  // namespace orchard::synth
