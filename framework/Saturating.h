#pragma once

#include <cstdint>
#include <limits>

namespace orchard {

/// `a + b`, held at the ends of the 32-bit range instead of wrapping: a score or a coin count
/// that reaches the largest value stays there.
[[nodiscard]] constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
}

}  // namespace orchard
