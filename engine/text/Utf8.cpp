/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 walks a string by calling the strict
 * single-character decoder at each position and replaces what that rejects; AppendUtf8 does the
 * reverse for one code point.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<char32_t> DecodeUtf8CodePoint(std::string_view text, std::size_t& length) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    char32_t codePoint = 0;
    if (lead < 0x80) {
        length = 1;
        codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // `length` is already set here, so it means something only when a code point is returned.
    if (length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if (!IsContinuation(next)) return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed by sequence length; entry 0 is only filler. The bytes C0 80 decode to 0
    // with length 2, below 0x80, and are rejected as overlong.
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return std::nullopt;
    return codePoint;
}

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        if (const std::optional<char32_t> codePoint = DecodeUtf8CodePoint(text.substr(i), length)) {
            out.push_back(*codePoint);
            i += length;
        } else {
            out.push_back(kReplacement);
            // Skipping one byte keeps a valid character that follows: E2 82 41 gives U+FFFD twice,
            // then 'A'.
            ++i;
        }
    }
}

// Expects a valid code point, since nothing is checked here. For example, 0x20AC takes the
// three-byte branch and becomes E2 82 AC.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace engine
