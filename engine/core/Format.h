#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// The text form of a value as the game shows and logs it: decimal integers without grouping,
/// "True"/"False" for booleans, floats in the shortest form that reads back to the same value.
std::string ToText(long long value);
std::string ToText(unsigned long long value);
std::string ToText(double value);
std::string ToText(float value);
inline std::string ToText(bool value) { return value ? "True" : "False"; }
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value ? value : ""; }
inline std::string ToText(const std::string& value) { return value; }

template <std::signed_integral T>
    requires(!std::same_as<T, bool>)
std::string ToText(T value) {
    return ToText(static_cast<long long>(value));
}

template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>)
std::string ToText(T value) {
    return ToText(static_cast<unsigned long long>(value));
}

namespace detail {
std::string FormatTexts(std::string_view pattern, const std::string* texts, std::size_t count);
}

/// Replaces `{0}`, `{1}`, ... in `pattern` by the text forms of the arguments; `{{` and `}}` are
/// literal braces, and a placeholder without an argument stays as it is.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return detail::FormatTexts(pattern, nullptr, 0);
    } else {
        const std::string texts[] = {ToText(args)...};
        return detail::FormatTexts(pattern, texts, sizeof...(Args));
    }
}

}  // namespace engine
