#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// The Unicode bidirectional algorithm (UAX #9, with paired brackets) through FriBidi: which
/// characters run right to left, and in which order the runs of a line are shown.
class Bidi {
public:
    /// Resolves the embedding level of every character of one paragraph into `levels` (even:
    /// left to right, odd: right to left). The paragraph's direction comes from its first strong
    /// character (left to right when it has none); returns its level, 0 or 1.
    int ResolveLevels(std::span<const char32_t> paragraph, std::span<std::uint8_t> levels);

    /// The mirrored form of a character drawn right to left ('(' for ')'), or the character.
    [[nodiscard]] static char32_t Mirror(char32_t c);

    /// Rule L2: the visual order of items of a line given their levels, as indices into them,
    /// left to right.
    static void VisualOrder(std::span<const std::uint8_t> levels, std::vector<int>& order);

private:
    std::vector<std::uint32_t> chars_;
    std::vector<std::uint32_t> types_;
    std::vector<std::uint32_t> brackets_;
    std::vector<signed char> levels_;
};

}  // namespace engine
