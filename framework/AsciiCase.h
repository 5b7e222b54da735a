#pragma once

#include <algorithm>
#include <string_view>

namespace orchard {

// Names the game compares (language tags, stored member names) are ASCII: folded without the C
// library's locale, which could fold other bytes too.
[[nodiscard]] constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// The same letters, whatever their ASCII case.
[[nodiscard]] constexpr bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace orchard
