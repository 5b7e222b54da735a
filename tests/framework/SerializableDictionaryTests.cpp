/*
 * Checks a dictionary that keeps a live map beside a stored list of pairs. ReadIn fills both from
 * JSON, Add and Remove change the live map, and WriteOut rebuilds the stored list from it. Count
 * and Pairs look at the stored list while lookups and iteration use the live map, so the two can
 * differ between a change and the next WriteOut.
 */
#include "framework/SerializableDictionary.h"

#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/SerializableDictionaryJson.h"
#include "tests/common/LogCapture.h"

using nlohmann::json;
using Row = orchard::SerializableDictionary<std::string, std::string>;
using Pair = Row::Pair;

namespace {

// The live entries, in a fixed order for comparing.
std::map<std::string, std::string> EntriesOf(const Row& row) { return {row.begin(), row.end()}; }

// A failed read is reported without ending the test, and the row is returned either way.
Row ReadRow(const json& stored) {
    Row row;
    EXPECT_TRUE(orchard::ReadIn(stored, row, "test"));
    return row;
}

}  // namespace

TEST(SerializableDictionary, ReadInBuildsTheLiveMapFromThePairsInOrder) {
    const Row row = ReadRow(json::parse(R"([{"Key": "English", "Value": "Score"}, {"Key": "German", "Value": "Punkte"}])"));
    EXPECT_EQ(row.Count(), 2u);
    EXPECT_EQ(row.At("German"), "Punkte");
    EXPECT_EQ(EntriesOf(row), (std::map<std::string, std::string>{{"English", "Score"}, {"German", "Punkte"}}));
}

TEST(SerializableDictionary, AddOfAnExistingKeyReplacesItsValue) {
    Row row = ReadRow(json::parse(R"([{"Key": "English", "Value": "Score"}])"));
    row.Add("English", "Points");
    // Adding a whole pair replaces the value just as adding a key and a value does.
    row.Add(Pair{"English", "Total"});
    EXPECT_EQ(row.At("English"), "Total");
    EXPECT_EQ(row.Count(), 1u);
}

TEST(SerializableDictionary, CountIsTheStoredPairsUntilTheNextWriteOutOrClear) {
    Row row = ReadRow(json::parse(R"([{"Key": "English", "Value": "Score"}])"));
    row.Add("Korean", "점수");
    row.Add("Dutch", "Score");
    row.Remove("English");
    // The live map now holds Korean and Dutch, but the stored list still has the one pair that was
    // read in.
    EXPECT_EQ(row.Count(), 1u);
    (void)orchard::WriteOut(row);
    EXPECT_EQ(row.Count(), 2u);
    row.Clear();
    EXPECT_EQ(row.Count(), 0u);
    EXPECT_FALSE(row.ContainsKey("Korean"));
}

TEST(SerializableDictionary, WriteOutThenReadInReproducesTheEntries) {
    Row original;
    original.Add("English", "Best");
    original.Add("Japanese", "ベスト");
    original.Add("Arabic", "الأفضل");
    const json stored = orchard::WriteOut(original);
    EXPECT_EQ(stored.size(), 3u);
    EXPECT_EQ(EntriesOf(ReadRow(stored)), EntriesOf(original));
}

// The live map promises no particular order, so the test compares the stored keys with the live
// ones and not with a fixed list.
TEST(SerializableDictionary, WriteOutFollowsTheLiveMapOrder) {
    Row row;
    for (const char* key : {"a", "b", "c", "d", "e"}) row.Add(key, key);
    (void)orchard::WriteOut(row);
    std::vector<std::string> liveKeys(row.Keys().begin(), row.Keys().end());
    std::vector<std::string> storedKeys;
    for (const Pair& pair : row.Pairs()) storedKeys.push_back(pair.Key);
    EXPECT_EQ(storedKeys, liveKeys);
}

TEST(SerializableDictionary, PairRemovalIgnoresTheValueButContainsComparesIt) {
    Row row;
    row.Add("French", "Score");
    EXPECT_TRUE(row.Contains(Pair{"French", "Score"}));
    EXPECT_FALSE(row.Contains(Pair{"French", "Points"}));
    EXPECT_FALSE(row.Contains(Pair{"Polish", "Score"}));
    // Removal goes by key, so the entry goes although its value is "Score". The second removal
    // finds no key and returns false.
    EXPECT_TRUE(row.Remove(Pair{"French", "Points"}));
    EXPECT_FALSE(row.ContainsKey("French"));
    EXPECT_FALSE(row.Remove(Pair{"French", "Points"}));
}

TEST(SerializableDictionary, MissingKeyThrowsFromAtAndIsNullFromTryGetValue) {
    Row row;
    row.Add("Hindi", "स्कोर");
    EXPECT_THROW((void)row.At("Hebrew"), std::out_of_range);
    EXPECT_EQ(row.TryGetValue("Hebrew"), nullptr);
    ASSERT_NE(row.TryGetValue("Hindi"), nullptr);
    EXPECT_EQ(*row.TryGetValue("Hindi"), "स्कोर");
}

TEST(SerializableDictionary, RepeatedStoredKeyTakesTheLaterValue) {
    const Row row = ReadRow(json::parse(R"([{"Key": "id", "Value": "first"}, {"Key": "id", "Value": "second"}])"));
    EXPECT_EQ(row.At("id"), "second");
    // Both stored pairs are counted, though the live map has a single entry for "id".
    EXPECT_EQ(row.Count(), 2u);
}

TEST(SerializableDictionary, MalformedStoredFormLeavesTheDictionaryAsItWasWithOneLine) {
    Row row = ReadRow(json::parse(R"([{"Key": "English", "Value": "Score"}])"));
    // In turn: an object in place of the array, a pair without Value, a Key that is a number, a
    // pair written as an array, and null.
    for (const char* stored : {R"({"Key": "a", "Value": "b"})", R"([{"Key": "a"}])", R"([{"Key": 1, "Value": "b"}])",
                               R"([["a", "b"]])", "null"}) {
        orchard::testing::LogCapture log;
        EXPECT_FALSE(orchard::ReadIn(json::parse(stored), row, "table")) << stored;
        EXPECT_EQ(log.Errors().size(), 1u) << stored;
    }
    // The row is shared by all the rounds, so a failed read that cleared or half-filled it would
    // show here.
    EXPECT_EQ(row.Count(), 1u);
    EXPECT_EQ(EntriesOf(row), (std::map<std::string, std::string>{{"English", "Score"}}));
}
