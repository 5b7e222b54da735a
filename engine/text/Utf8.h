#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Decodes UTF-8 into code points, appending to `out`. A malformed sequence becomes U+FFFD and
/// decoding goes on with the next byte, so any byte string gives a text that can be drawn.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

/// Appends the UTF-8 form of one code point.
void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace engine
