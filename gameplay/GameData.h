#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orchard {

/// One fruit of a saved box: its kind, local position (z is its drawing depth) and local
/// rotation in degrees.
struct FruitSaveData {
    std::int32_t Kind = 0;
    float PositionX = 0.0f;
    float PositionY = 0.0f;
    float PositionZ = 0.0f;
    float RotationX = 0.0f;
    float RotationY = 0.0f;
    float RotationZ = 0.0f;

    friend bool operator==(const FruitSaveData&, const FruitSaveData&) = default;
};

/// The saved game: the box, the held and next fruit, the score and the last-chance flag, with a
/// copy of the account's no-ads flag. `Fruits` is empty in a fresh record; it is absent only when
/// a stored text says null there.
struct GameData {
    std::int32_t CurrentFruit = 0;
    std::int32_t NextFruit = 0;
    std::optional<std::vector<FruitSaveData>> Fruits = std::vector<FruitSaveData>{};
    bool IsLastChanceUsed = false;
    std::int32_t Score = 0;
    bool FreeAds = false;

    friend bool operator==(const GameData&, const GameData&) = default;
};

/// One JSON object without white space, members in declaration order, floats in the shortest
/// form that reads back to the same 32-bit value.
[[nodiscard]] std::string ToJson(const GameData& data);

/// What reading a stored text gave.
struct ParsedGameData {
    enum class Outcome { Record, Null, Malformed };
    Outcome outcome = Outcome::Malformed;
    GameData data;
};

/// Reads a stored text: members in any order, missing ones keep their defaults, unknown ones are
/// ignored. Text that is not JSON, or not of the record's shape, is malformed and gives one
/// error line; the JSON literal null is no record at all.
[[nodiscard]] ParsedGameData ParseGameData(std::string_view text);

/// A short name for one stored text (FNV-1a, 8 hex digits), so that a log line can say which
/// record a save wrote and a restore read without printing the whole box.
[[nodiscard]] std::string RecordFingerprint(std::string_view text);

}  // namespace orchard
