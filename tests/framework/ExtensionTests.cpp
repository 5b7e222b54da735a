/*
 * Checks the helpers for taking and adding items at a list's front, spacing out names, and turning
 * plain records into bytes and back, with their behaviour on empty or short input.
 */
#include "framework/Extension.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/LogCapture.h"

TEST(Extension, PopFrontAfterPushFrontReturnsTheItemAndRestoresTheList) {
    std::vector<std::string> list = {"b", "c"};
    orchard::PushFront(list, std::string("a"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(orchard::PopFront(list), "a");
    EXPECT_EQ(list, (std::vector<std::string>{"b", "c"}));

    // The same helpers have to work on a deque as well as a vector.
    std::deque<int> pool = {2};
    orchard::PushFront(pool, 1);
    EXPECT_EQ(orchard::PopFront(pool), 1);
    EXPECT_EQ(pool, std::deque<int>{2});
}

TEST(Extension, PopFrontOfAnEmptyListIsReportedAndYieldsADefault) {
    // Created before the call, so that it catches the one error the empty list reports.
    orchard::testing::LogCapture log;
    std::vector<int> empty;
    EXPECT_EQ(orchard::PopFront(empty), 0);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(log.Errors().size(), 1u);
}

// Each capital counts by itself, so a run such as "UI" is split too, while digits get no space.
TEST(Extension, SpacingPutsASpaceBeforeEveryUpperCaseLetterButTheFirst) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"PopupSettings", "Popup Settings"},
        {"popupSettings", "popup Settings"},
        {"UIRoot", "U I Root"},
        {"Fruit11", "Fruit11"},
        {"A", "A"},
        {"", ""},
    };
    for (const auto& [text, spaced] : cases) {
        EXPECT_EQ(orchard::Spacing(text), spaced) << text;
    }
}

namespace {

struct Record {
    std::uint8_t kind;
    // Padding follows `kind`, as the compiler lays it out.
    double x;
    std::int32_t count;
    bool used;

    // Compares member by member, so the padding bytes play no part in equality.
    friend bool operator==(const Record&, const Record&) = default;
};

}  // namespace

TEST(Extension, DeserializeOfSerializeGivesTheRecordBack) {
    const Record record{7, -1.25, 123456, true};
    const auto bytes = orchard::Serialize(record);
    // The image is the record's whole memory, padding included.
    EXPECT_EQ(bytes.size(), sizeof(Record));
    EXPECT_EQ(orchard::Deserialize<Record>(bytes), record);
}

TEST(Extension, DeserializeReadsTheFirstBytesAndRefusesTooFew) {
    const std::int32_t value = -42;
    const auto image = orchard::Serialize(value);
    std::vector<std::byte> longer(image.begin(), image.end());
    // Five bytes for a four-byte number: the extra one at the end is ignored, while three bytes or
    // none give no value.
    longer.push_back(std::byte{0xFF});
    EXPECT_EQ(orchard::Deserialize<std::int32_t>(longer), value);
    EXPECT_FALSE(orchard::Deserialize<std::int32_t>(std::span(image).first(3)).has_value());
    EXPECT_FALSE(orchard::Deserialize<std::int32_t>({}).has_value());
}
