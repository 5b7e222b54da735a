/*
 * Gathers the distinct UTF-16 code units of any number of UTF-8 texts and prints them as compact
 * hexadecimal ranges. The ordered set does the work: repeats vanish on insertion, and Listing
 * finds runs in one ascending pass.
 */
#include "settings/CharacterRange.h"

#include <cstdio>
#include <vector>

#include "engine/text/Utf8.h"

namespace orchard {

namespace {

constexpr char32_t kFirstBeyondTheBasicPlane = 0x10000;
constexpr char16_t kHighSurrogates = 0xD800;
constexpr char16_t kLowSurrogates = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1u << kSurrogateBits) - 1;

std::string Hex(char16_t codeUnit) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(codeUnit));
    return digits;
}

}  // namespace

void CharacterRange::AddRange(std::string_view text) {
    std::vector<char32_t> codePoints;
    engine::DecodeUtf8(text, codePoints);
    for (const char32_t codePoint : codePoints) {
        if (codePoint < kFirstBeyondTheBasicPlane) {
            characters_.insert(static_cast<char16_t>(codePoint));
            continue;
        }
        // U+1F600 gives offset 0xF600: its upper bits, 0x3D, make 0xD83D and its low ten bits,
        // 0x200, make 0xDE00.
        const char32_t offset = codePoint - kFirstBeyondTheBasicPlane;
        characters_.insert(static_cast<char16_t>(kHighSurrogates + (offset >> kSurrogateBits)));
        characters_.insert(static_cast<char16_t>(kLowSurrogates + (offset & kSurrogateMask)));
    }
}

std::string CharacterRange::Listing() const {
    std::string listing = languageName_ + ": ";
    for (auto first = characters_.begin(); first != characters_.end();) {
        // Stretches from first while the next unit is one higher; a unit with no neighbour ends as
        // its own last and prints without a dash.
        auto last = first;
        while (std::next(last) != characters_.end() && *std::next(last) == *last + 1) ++last;
        if (first != characters_.begin()) listing += ',';
        listing += Hex(*first);
        if (last != first) listing += '-' + Hex(*last);
        first = std::next(last);
    }
    return listing;
}

}  // namespace orchard
