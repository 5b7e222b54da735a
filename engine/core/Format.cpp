/*
 * Makes text of numbers without regard to locale, and fills placeholders with texts made
 * beforehand. Format runs its arguments through ToText, so FormatTexts sees only strings. Inserted
 * text is not scanned again for braces.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <typename T>
std::string CharsOf(T value) {
    // Room for any 64-bit integer or shortest-form double, so the result needs no error check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string ToText(long long value) { return CharsOf(value); }
std::string ToText(unsigned long long value) { return CharsOf(value); }
std::string ToText(double value) { return std::isfinite(value) ? CharsOf(value) : (std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity")); }
// Widening a finite float would show extra digits: 0.1f would read 0.10000000149011612.
std::string ToText(float value) { return std::isfinite(value) ? CharsOf(value) : ToText(static_cast<double>(value)); }

namespace detail {

std::string FormatTexts(std::string_view pattern, const std::string* texts, std::size_t count) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested first, so "{{0}}" gives "{0}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', i);
            std::size_t index = 0;
            const char* first = pattern.data() + i + 1;
            const char* last = close == std::string_view::npos ? first : pattern.data() + close;
            const auto parsed = std::from_chars(first, last, index);
            // The number must fill the braces: "{}" and "{0:x}" fail, and only the brace is copied
            // before the scan goes on.
            if (close != std::string_view::npos && parsed.ptr == last && parsed.ec == std::errc() && index < count) {
                out += texts[index];
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace detail

}  // namespace engine
