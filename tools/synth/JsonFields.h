#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace orchard::synth {

struct Range {
    double low;
    double high;
};

/// One JSON object of a recipe, read field by field. It knows where it sits in the recipe, so
/// every problem names its place, and which keys it may hold, so a misspelt key is reported
/// instead of silently doing nothing. Every problem throws RecipeError.
class JsonFields {
public:
    JsonFields(const nlohmann::json& value, std::string place, std::initializer_list<std::string_view> keys);

    [[nodiscard]] const std::string& Place() const { return place_; }
    [[nodiscard]] std::string PlaceOf(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const { return object_.contains(key); }
    /// The value of `key`, or nullptr when the object does not hold it.
    [[nodiscard]] const nlohmann::json* Find(std::string_view key) const;
    [[nodiscard]] const nlohmann::json& Require(std::string_view key) const;

    [[nodiscard]] double Number(std::string_view key, Range range, double fallback) const;
    [[nodiscard]] double RequiredNumber(std::string_view key, Range range) const;
    [[nodiscard]] std::optional<double> OptionalNumber(std::string_view key, Range range) const;
    [[nodiscard]] std::int64_t Integer(std::string_view key, std::int64_t low, std::int64_t high, std::int64_t fallback) const;
    [[nodiscard]] std::optional<std::string> OptionalText(std::string_view key) const;
    [[nodiscard]] std::string RequiredText(std::string_view key) const;

private:
    const nlohmann::json& object_;
    std::string place_;
};

/// The place of an element of an array at `place`.
[[nodiscard]] std::string ElementPlace(const std::string& place, std::size_t index);

}  // namespace orchard::synth
