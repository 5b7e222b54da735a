#include "framework/CodeUnit.h"

namespace orchard {

namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string CodeUnitToUtf8(char16_t codeUnit) {
    const char32_t c = IsSurrogate(codeUnit) ? kReplacementCharacter : codeUnit;
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

std::optional<char16_t> CodeUnitFromUtf8(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        length = 1;
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else {
        return std::nullopt;
    }
    if (text.size() != length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) return std::nullopt;
        c = (c << 6) | (byte & 0x3F);
    }
    // Overlong forms and encoded surrogates are malformed UTF-8.
    const char32_t smallest = length == 1 ? 0 : (length == 2 ? 0x80 : 0x800);
    if (c < smallest || IsSurrogate(c)) return std::nullopt;
    return static_cast<char16_t>(c);
}

}  // namespace orchard
