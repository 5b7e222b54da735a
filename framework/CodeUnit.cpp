/*
 * Converts between single UTF-16 code units and UTF-8 text.
 */
#include "framework/CodeUnit.h"

#include "engine/text/Utf8.h"

namespace orchard {

namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastOfTheBasicPlane = 0xFFFF;

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

std::string CodeUnitToUtf8(char16_t codeUnit) {
    std::string text;
    // Surrogates are replaced first because UTF-8 has no valid encoding for them.
    engine::AppendUtf8(IsSurrogate(codeUnit) ? kReplacementCharacter : codeUnit, text);
    return text;
}

std::optional<char16_t> CodeUnitFromUtf8(std::string_view text) {
    std::size_t length = 0;
    const std::optional<char32_t> codePoint = engine::DecodeUtf8CodePoint(text, length);
    // The length test refuses trailing text: "ab" decodes one byte of two. Code points above
    // U+FFFF would be cut short by the cast.
    if (!codePoint || length != text.size() || *codePoint > kLastOfTheBasicPlane) return std::nullopt;
    return static_cast<char16_t>(*codePoint);
}

}  // namespace orchard
