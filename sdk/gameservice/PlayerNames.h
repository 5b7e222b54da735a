#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sdk {

/// The most characters of a player's name the service keeps and shows.
inline constexpr std::size_t kLongestPlayerName = 32;

/// `name` as the service keeps and shows it: well-formed UTF-8 (a malformed sequence becomes
/// U+FFFD), without control characters, without white space at either end, and at most
/// `kLongestPlayerName` characters. Names come from a command line or from a database another
/// program may have written.
[[nodiscard]] std::string CleanPlayerName(std::string_view name);

}  // namespace sdk
