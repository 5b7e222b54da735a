#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The code point at the start of `text` and, through `length`, how many bytes it takes; nothing
/// for a malformed sequence (a bad or cut-off byte, an overlong form, a surrogate, past U+10FFFF).
std::optional<char32_t> DecodeUtf8CodePoint(std::string_view text, std::size_t& length);

/// Decodes UTF-8 into code points, appending to `out`. A malformed sequence becomes U+FFFD and
/// decoding goes on with the next byte, so any byte string gives a text that can be drawn.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

/// Appends the UTF-8 form of one code point.
void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace engine
