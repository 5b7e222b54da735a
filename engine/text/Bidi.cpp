/*
 * Uses FriBidi to give each character an embedding level, and turns levels into a drawing order.
 * ResolveLevels works in member buffers that are reused from call to call, so one object must not
 * resolve two paragraphs at the same time; Mirror and VisualOrder are static and share no state
 * with it.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <type_traits>

namespace engine {

// ResolveLevels passes its plain integer buffers to FriBidi through casts, which works only while
// the element sizes match.
static_assert(std::is_same_v<FriBidiChar, std::uint32_t> && sizeof(FriBidiCharType) == sizeof(std::uint32_t) &&
                  sizeof(FriBidiBracketType) == sizeof(std::uint32_t) && sizeof(FriBidiLevel) == sizeof(signed char),
              "FriBidi's types changed size");

int Bidi::ResolveLevels(std::span<const char32_t> paragraph, std::span<std::uint8_t> levels) {
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    // Every early return below relies on this fill: level 0 throughout means plain left to right.
    // `levels` needs at least one element per character of the paragraph.
    std::fill(levels.begin(), levels.end(), std::uint8_t{0});
    if (length == 0) return 0;
    chars_.assign(paragraph.begin(), paragraph.end());
    types_.resize(paragraph.size());
    brackets_.resize(paragraph.size());
    levels_.resize(paragraph.size());
    auto* types = reinterpret_cast<FriBidiCharType*>(types_.data());
    auto* brackets = reinterpret_cast<FriBidiBracketType*>(brackets_.data());
    fribidi_get_bidi_types(chars_.data(), length, types);
    // Text with nothing right to left needs no more work (most of the game's text).
    bool anyRightToLeft = false;
    for (FriBidiStrIndex i = 0; i < length && !anyRightToLeft; ++i) {
        const FriBidiCharType type = types[i];
        anyRightToLeft = FRIBIDI_IS_RTL(type) || FRIBIDI_IS_ARABIC(type) || FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type);
    }
    if (!anyRightToLeft) return 0;
    fribidi_get_bracket_types(chars_.data(), length, types, brackets);
    FriBidiParType direction = FRIBIDI_PAR_ON;
    const FriBidiLevel result = fribidi_get_par_embedding_levels_ex(types, brackets, length, &direction, levels_.data());
    // FriBidi returns the highest level plus one, so 0 means that it failed; the text then stays
    // left to right.
    if (result == 0) return 0;
    for (FriBidiStrIndex i = 0; i < length; ++i) levels[i] = static_cast<std::uint8_t>(levels_[i]);
    return FRIBIDI_IS_RTL(direction) ? 1 : 0;
}

char32_t Bidi::Mirror(char32_t c) {
    FriBidiChar mirrored = c;
    return fribidi_get_mirror_char(c, &mirrored) ? static_cast<char32_t>(mirrored) : c;
}

void Bidi::VisualOrder(std::span<const std::uint8_t> levels, std::vector<int>& order) {
    const int count = static_cast<int>(levels.size());
    order.resize(levels.size());
    for (int i = 0; i < count; ++i) order[i] = i;
    if (count == 0) return;
    std::uint8_t highest = 0;
    // Stays 255 when no level is odd, so the reversing loop does not run and the items keep their
    // order.
    std::uint8_t lowestOdd = 255;
    for (std::uint8_t level : levels) {
        highest = std::max(highest, level);
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    }
    // From the highest level down to the lowest odd one, reverse every run at that level or above.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        // Levels {0, 1, 1, 2, 2, 0} give the order 0 1 2 4 3 5 after level 2 and 0 3 4 2 1 5 after
        // level 1: items 3 and 4, reversed twice, read left to right again.
        int i = 0;
        while (i < count) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            int end = i;
            while (end < count && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + i, order.begin() + end);
            i = end;
        }
    }
}

}  // namespace engine
