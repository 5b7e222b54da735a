/*
 * Checks that a boxed value remembers the exact type it was made from, and that its text form is
 * right for each type, the empty box included.
 */
#include "framework/BoxedValue.h"

#include <limits>

#include <gtest/gtest.h>

using orchard::BoxedValue;
using orchard::Language;
using orchard::ObjectRef;

TEST(BoxedValue, TextIsTheOrdinaryTextFormOfEachType) {
    int object = 0;
    // The casts choose the type that is boxed. Some cases are easy to get wrong: the lowest 64-bit
    // number has no positive counterpart, a byte is a number and not a character, and a string
    // literal would convert to bool sooner than to a string class.
    const std::pair<BoxedValue, std::string> cases[] = {
        {std::int32_t{-1234567}, "-1234567"},
        {std::int64_t{std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {std::uint8_t{255}, "255"},
        {std::int16_t{-32768}, "-32768"},
        {true, "True"},
        {false, "False"},
        {"Hello, World", "Hello, World"},
        {Language::ChineseTraditional, "ChineseTraditional"},
        {char16_t{u'A'}, "A"},
        {char16_t{u'가'}, "가"},
        {char16_t{0xD800}, "\xEF\xBF\xBD"},  // a lone surrogate has no character of its own
        {ObjectRef(), "Null"},
        {ObjectRef(&object), "Object"},
        {BoxedValue(), ""},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.Text(), text) << value.TypeName();
    }
}

// The text is compared by the value it parses to, so its spelling is left open.
TEST(BoxedValue, FloatingPointTextReadsBackToTheSameValue) {
    EXPECT_EQ(std::stof(BoxedValue(0.1f).Text()), 0.1f);
    EXPECT_EQ(std::stod(BoxedValue(0.1).Text()), 0.1);
}

TEST(BoxedValue, ReadsBackOnlyAsTheTypeItWasMadeFrom) {
    const BoxedValue value(std::int32_t{5});
    // An assertion that stops the test, as the next line dereferences the pointer.
    ASSERT_NE(value.TryGet<std::int32_t>(), nullptr);
    EXPECT_EQ(*value.TryGet<std::int32_t>(), 5);
    // The value 5 would fit these types too, but nothing is converted: another type yields null.
    EXPECT_EQ(value.TryGet<std::int64_t>(), nullptr);
    EXPECT_EQ(value.TryGet<std::int16_t>(), nullptr);
    EXPECT_EQ(value.TryGet<bool>(), nullptr);
    EXPECT_EQ(value.TypeName(), "Int");
    EXPECT_FALSE(value.IsEmpty());
    EXPECT_TRUE(BoxedValue().IsEmpty());
    EXPECT_EQ(BoxedValue().TypeName(), "None");
}
