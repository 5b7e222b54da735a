#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orchard {

/// The UTF-8 text of one UTF-16 code unit. A lone surrogate has no character of its own and
/// becomes U+FFFD, the replacement character.
[[nodiscard]] std::string CodeUnitToUtf8(char16_t codeUnit);

/// The code unit of a UTF-8 text that holds exactly one character of the Basic Multilingual Plane
/// (the characters that fit one code unit); nothing for any other text, malformed UTF-8 included.
[[nodiscard]] std::optional<char16_t> CodeUnitFromUtf8(std::string_view text);

}  // namespace orchard
