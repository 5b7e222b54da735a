/*
 * Turns a game record into JSON text and back, and makes a short fingerprint of such text. Writing
 * is done by hand, member by member, into one string; reading parses the whole text first and then
 * walks its members through typed readers that throw on a wrong type or range. ParseGameData
 * catches those throws, so a caller gets either a fully read record or an outcome without one,
 * never a half-filled record. The member names are spelled out separately in the writer and the
 * readers and must stay equal on both sides.
 */
#include "gameplay/GameData.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/log/Log.h"

namespace orchard {

namespace {

// Appends the shortest text that identifies the float: 1.5 gives "1.5", 2 gives "2.0", and text
// that already has an exponent is left as it is.
void AppendFloat(std::string& out, float value) {
    // JSON has no spelling for NaN or infinity; one such value would make the whole saved text
    // unreadable.
    if (!std::isfinite(value)) value = 0.0f;
    char buffer[32];
    // std::to_chars ignores the locale, so the decimal mark is always a point. It writes no
    // terminator, so the length has to come from the returned pointer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out += text;
    // Written as a float even when whole, as "0.0".
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

// The name goes out unescaped, so it must hold no quotes or backslashes. Pass `first` right after
// an opening brace, or a stray comma breaks the JSON.
void AppendMember(std::string& out, std::string_view name, bool first = false) {
    if (!first) out += ',';
    out += '"';
    out += name;
    out += "\":";
}

void AppendFruit(std::string& out, const FruitSaveData& fruit) {
    out += '{';
    AppendMember(out, "Kind", true);
    out += engine::ToText(fruit.Kind);
    const std::pair<std::string_view, float> floats[] = {{"PositionX", fruit.PositionX}, {"PositionY", fruit.PositionY},
                                                         {"PositionZ", fruit.PositionZ}, {"RotationX", fruit.RotationX},
                                                         {"RotationY", fruit.RotationY}, {"RotationZ", fruit.RotationZ}};
    for (const auto& [name, value] : floats) {
        AppendMember(out, name);
        AppendFloat(out, value);
    }
    out += '}';
}

/// The largest float plus half its last unit: every smaller magnitude rounds to a finite float.
const double kFloatRoundingLimit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);

/// Thrown inside the reader for text of the wrong shape; never leaves this file.
struct WrongShape {
    // The member and its fault, worded to fit inside the brackets of ParseGameData's error line.
    std::string what;
};

// Takes only numbers the parser stored as integers, so 2.0 is refused although it is whole. The
// value is held in 64 bits until the range check, so 3000000000 is refused instead of being
// narrowed.
std::int32_t ReadInt(const nlohmann::json& value, std::string_view name) {
    if (!value.is_number_integer()) throw WrongShape{std::string(name) + " is not a whole number"};
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        throw WrongShape{std::string(name) + " is out of range"};
    }
    return static_cast<std::int32_t>(number);
}

float ReadFloat(const nlohmann::json& value, std::string_view name) {
    if (!value.is_number()) throw WrongShape{std::string(name) + " is not a number"};
    // Narrowing a double that does not round to a finite float is undefined, and would put an
    // infinite position into the physics.
    const auto number = value.get<double>();
    // The negated comparison also refuses NaN. 3.4028235e38 passes and rounds to the largest
    // float, while 1e39 and -1e39 are refused.
    if (!(std::fabs(number) < kFloatRoundingLimit)) throw WrongShape{std::string(name) + " is out of range"};
    return static_cast<float>(number);
}

bool ReadBool(const nlohmann::json& value, std::string_view name) {
    if (!value.is_boolean()) throw WrongShape{std::string(name) + " is not true or false"};
    return value.get<bool>();
}

// Members that are absent keep FruitSaveData's defaults and unknown names are skipped, but a known
// name with a bad value throws and so rejects the whole record.
FruitSaveData ReadFruit(const nlohmann::json& object) {
    if (!object.is_object()) throw WrongShape{"a fruit is not an object"};
    FruitSaveData fruit;
    for (const auto& [name, value] : object.items()) {
        if (name == "Kind") fruit.Kind = ReadInt(value, name);
        else if (name == "PositionX") fruit.PositionX = ReadFloat(value, name);
        else if (name == "PositionY") fruit.PositionY = ReadFloat(value, name);
        else if (name == "PositionZ") fruit.PositionZ = ReadFloat(value, name);
        else if (name == "RotationX") fruit.RotationX = ReadFloat(value, name);
        else if (name == "RotationY") fruit.RotationY = ReadFloat(value, name);
        else if (name == "RotationZ") fruit.RotationZ = ReadFloat(value, name);
    }
    return fruit;
}

GameData ReadRecord(const nlohmann::json& object) {
    if (!object.is_object()) throw WrongShape{"the text is not a JSON object"};
    GameData data;
    for (const auto& [name, value] : object.items()) {
        if (name == "CurrentFruit") {
            data.CurrentFruit = ReadInt(value, name);
        } else if (name == "NextFruit") {
            data.NextFruit = ReadInt(value, name);
        } else if (name == "Fruits") {
            // Null means no list at all, which ToJson also writes for an unset `Fruits`; an empty
            // array gives a list with no fruits instead.
            if (value.is_null()) {
                data.Fruits.reset();
                continue;
            }
            if (!value.is_array()) throw WrongShape{"Fruits is not a list"};
            std::vector<FruitSaveData> fruits;
            for (const nlohmann::json& fruit : value) fruits.push_back(ReadFruit(fruit));
            data.Fruits = std::move(fruits);
        } else if (name == "IsLastChanceUsed") {
            data.IsLastChanceUsed = ReadBool(value, name);
        } else if (name == "Score") {
            data.Score = ReadInt(value, name);
        } else if (name == "FreeAds") {
            data.FreeAds = ReadBool(value, name);
        }
    }
    return data;
}

}  // namespace

// Members go out in a fixed order and numbers have one spelling, so the same values give the same
// text and therefore the same fingerprint.
std::string ToJson(const GameData& data) {
    std::string out;
    // A size estimate to spare regrowth, not a limit: ten fruits reserve 1376 characters.
    out.reserve(96 + (data.Fruits ? data.Fruits->size() * 128 : 0));
    out += '{';
    AppendMember(out, "CurrentFruit", true);
    out += engine::ToText(data.CurrentFruit);
    AppendMember(out, "NextFruit");
    out += engine::ToText(data.NextFruit);
    AppendMember(out, "Fruits");
    if (data.Fruits) {
        out += '[';
        for (std::size_t i = 0; i < data.Fruits->size(); ++i) {
            if (i > 0) out += ',';
            AppendFruit(out, (*data.Fruits)[i]);
        }
        out += ']';
    } else {
        out += "null";
    }
    AppendMember(out, "IsLastChanceUsed");
    out += data.IsLastChanceUsed ? "true" : "false";
    AppendMember(out, "Score");
    out += engine::ToText(data.Score);
    AppendMember(out, "FreeAds");
    out += data.FreeAds ? "true" : "false";
    out += '}';
    return out;
}

ParsedGameData ParseGameData(std::string_view text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which must be
    // tested before anything else is read from it.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        engine::Log::Error("The saved game is not valid JSON; a new game starts");
        return {};
    }
    // The bare text `null` is valid JSON and has its own outcome, without an error line.
    if (root.is_null()) return {ParsedGameData::Outcome::Null, {}};
    try {
        return {ParsedGameData::Outcome::Record, ReadRecord(root)};
    } catch (const WrongShape& fault) {
        engine::Log::Error("The saved game is not a game record ({0}); a new game starts", fault.what);
    } catch (const nlohmann::json::exception& fault) {
        engine::Log::Error("The saved game is not a game record ({0}); a new game starts", fault.what());
    }
    return {};
}

// The 32-bit FNV-1a hash of the bytes, in eight lowercase hex digits. It depends on the exact
// text, so even a changed space counts as a difference.
std::string RecordFingerprint(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : text) {
        // Where char is signed, a byte above 127 would otherwise widen to a negative number and
        // flip the upper 24 bits too.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    // Eight digits and the terminator; the format pads with leading zeros, so the length never
    // varies.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", hash);
    return digits;
}

}  // namespace orchard
