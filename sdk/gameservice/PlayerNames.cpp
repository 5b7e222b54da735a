/*
 * Cleans a player name by decoding it to code points, filtering and trimming those, and encoding
 * the rest again.
 */
#include "sdk/gameservice/PlayerNames.h"

#include <vector>

#include "engine/text/Utf8.h"

namespace sdk {

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

bool IsSpace(char32_t c) { return c == U' ' || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B); }

}  // namespace

std::string CleanPlayerName(std::string_view name) {
    std::vector<char32_t> characters;
    engine::DecodeUtf8(name, characters);
    // Goes before the trimming, so a space hidden behind a control character is trimmed too.
    std::erase_if(characters, IsControl);
    auto first = characters.begin();
    auto last = characters.end();
    while (first != last && IsSpace(*first)) ++first;
    while (last != first && IsSpace(*(last - 1))) --last;
    // Counts code points, not bytes. The cut can leave a space at the end, hence the second trim:
    // 31 letters, a space and more text give 31 letters.
    if (static_cast<std::size_t>(last - first) > kLongestPlayerName) last = first + static_cast<std::ptrdiff_t>(kLongestPlayerName);
    while (last != first && IsSpace(*(last - 1))) --last;
    std::string clean;
    for (auto c = first; c != last; ++c) engine::AppendUtf8(*c, clean);
    return clean;
}

}  // namespace sdk
