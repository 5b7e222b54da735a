/*
 * Checks the saved-game record in both directions: the exact text ToJson writes, and what
 * ParseGameData makes of complete, partial, null and broken text. The parser reports one of three
 * outcomes, Record, Null or Malformed, and the Read helper expects the first before handing back
 * the data. Logged errors are counted as well, because null text must stay silent while malformed
 * text logs exactly one error.
 */
#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "gameplay/GameData.h"
#include "tests/common/LogCapture.h"

using orchard::FruitSaveData;
using orchard::GameData;
using orchard::ParsedGameData;
using orchard::ParseGameData;
using orchard::ToJson;

namespace {

// Compared character by character with the writer's output, so member order, spacing and number
// format all matter. OneFruitGame() builds the same record and has to change together with it.
constexpr const char* kOneFruitGame =
    R"({"CurrentFruit":2,"NextFruit":0,"Fruits":[{"Kind":3,"PositionX":-1.25,"PositionY":-3.5,"PositionZ":0.004,)"
    R"("RotationX":0.0,"RotationY":0.0,"RotationZ":271.5}],"IsLastChanceUsed":false,"Score":120,"FreeAds":false})";
constexpr const char* kEmptyGame = R"({"CurrentFruit":0,"NextFruit":0,"Fruits":[],"IsLastChanceUsed":false,"Score":0,"FreeAds":false})";

GameData OneFruitGame() {
    GameData data;
    data.CurrentFruit = 2;
    data.Fruits->push_back({3, -1.25f, -3.5f, 0.004f, 0.0f, 0.0f, 271.5f});
    data.Score = 120;
    return data;
}

GameData Read(const std::string& text) {
    const ParsedGameData parsed = ParseGameData(text);
    EXPECT_EQ(parsed.outcome, ParsedGameData::Outcome::Record) << text;
    return parsed.data;
}

TEST(GameData, WritesOneCompactObjectInFieldOrder) {
    EXPECT_EQ(ToJson(OneFruitGame()), kOneFruitGame);
    EXPECT_EQ(ToJson(GameData{}), kEmptyGame);
}

TEST(GameData, FloatsReadBackBitForBit) {
    // Picked for the ends of the float range and for values that short decimals lose. Negative
    // zero is why bits are compared below: -0.0f == 0.0f is true, so a lost sign would pass an
    // ordinary comparison.
    const float awkward[] = {0.1f, 1e-7f, 123456.789f, -0.0f, 3.4e38f, -std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::denorm_min(), 359.99997f};
    for (const float value : awkward) {
        SCOPED_TRACE(value);
        GameData data;
        // PositionY gets the opposite sign of its neighbours, so mixing it up with another member
        // shows.
        data.Fruits->push_back({1, value, -value, value, value, value, value});
        const GameData back = Read(ToJson(data));
        ASSERT_EQ(back.Fruits->size(), 1u);
        const FruitSaveData& fruit = back.Fruits->front();
        for (const float read : {fruit.PositionX, fruit.PositionZ, fruit.RotationX, fruit.RotationY, fruit.RotationZ}) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(value));
        }
        EXPECT_EQ(std::bit_cast<std::uint32_t>(fruit.PositionY), std::bit_cast<std::uint32_t>(-value));
    }
}

TEST(GameData, ReadsMembersInAnyOrderAndDefaultsTheMissingOnes) {
    GameData scoreOnly;
    scoreOnly.Score = 7;
    // The matching text leaves out NextFruit, whose default of 0 equals the value in
    // OneFruitGame().
    GameData shuffled = OneFruitGame();
    shuffled.IsLastChanceUsed = true;
    shuffled.FreeAds = true;
    GameData noFruits;
    // An explicit null list is kept apart from a missing one, which reads as the default empty
    // list.
    noFruits.Fruits.reset();
    struct Case {
        const char* text;
        GameData expected;
    };
    const Case cases[] = {
        {kOneFruitGame, OneFruitGame()},
        {"{}", GameData{}},
        {R"({"Score":7})", scoreOnly},
        {R"({"Score":7,"Bonus":[1,{"x":null}],"Version":"2"})", scoreOnly},
        {R"({"FreeAds":true,"Fruits":[{"RotationZ":271.5,"Kind":3,"PositionZ":0.004,"PositionY":-3.5,"PositionX":-1.25,"Hue":1}],)"
         R"("Score":120,"IsLastChanceUsed":true,"CurrentFruit":2})",
         shuffled},
        {R"({"Fruits":null})", noFruits},
    };
    for (const Case& read : cases) {
        SCOPED_TRACE(read.text);
        EXPECT_EQ(Read(read.text), read.expected);
    }
    // A fruit without members is a fruit with defaults.
    EXPECT_EQ(Read(R"({"Fruits":[{}]})").Fruits, std::vector<FruitSaveData>{FruitSaveData{}});
}

TEST(GameData, NullTextIsNoRecord) {
    orchard::testing::LogCapture log;
    EXPECT_EQ(ParseGameData("null").outcome, ParsedGameData::Outcome::Null);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(GameData, MalformedTextOrWrongTypesGiveOneErrorAndNoRecord) {
    // Each text breaks one rule: incomplete or non-JSON text, a root that is not an object, a
    // member of the wrong type, or a number out of range. 2147483648 is one above the largest
    // 32-bit integer, and -3.4028236e38 lies just beyond the lowest finite float.
    const char* texts[] = {
        "",
        "{\"Score\":12",
        "not json",
        "[]",
        "12",
        R"({"Score":"12"})",
        R"({"Score":1.5})",
        R"({"Score":2147483648})",
        R"({"CurrentFruit":true})",
        R"({"IsLastChanceUsed":1})",
        R"({"FreeAds":null})",
        R"({"Fruits":{}})",
        R"({"Fruits":[1]})",
        R"({"Fruits":[{"Kind":"3"}]})",
        R"({"Fruits":[{"PositionX":"1"}]})",
        R"({"Fruits":[{"PositionX":1e39}]})",
        R"({"Fruits":[{"RotationZ":-3.4028236e38}]})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // A new capture for each text, so its single error is not added to those of the texts
        // before it.
        orchard::testing::LogCapture log;
        EXPECT_EQ(ParseGameData(text).outcome, ParsedGameData::Outcome::Malformed);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

}  // namespace
