#include "framework/CodeUnit.h"

#include <gtest/gtest.h>

using orchard::CodeUnitFromUtf8;
using orchard::CodeUnitToUtf8;

TEST(CodeUnit, EveryNonSurrogateCodeUnitRoundTripsThroughUtf8) {
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const auto codeUnit = static_cast<char16_t>(c);
        ASSERT_EQ(CodeUnitFromUtf8(CodeUnitToUtf8(codeUnit)), codeUnit) << static_cast<int>(c);
    }
}

TEST(CodeUnit, TextThatIsNotExactlyOneCodeUnitIsRefused) {
    const std::string_view refused[] = {
        "",
        "AB",
        "\xF0\x9F\x98\x80",  // outside the Basic Multilingual Plane: two code units
        "\xC0\x80",          // overlong form of U+0000
        "\xED\xA0\x80",      // an encoded surrogate
        "\xEA\xB0",          // truncated
        "\xEA\xB0\x80\x80",  // trailing byte
        "\x80",              // a continuation byte alone
    };
    for (const std::string_view text : refused) {
        EXPECT_FALSE(CodeUnitFromUtf8(text).has_value()) << testing::PrintToString(std::string(text));
    }
}
