#include "settings/SheetValue.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace orchard {

namespace {

constexpr std::size_t kDigitsPerGroup = 3;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The white space number parsing has always allowed around a number: tab to carriage return,
// and the blank.
constexpr bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Moves `at` past the digits there, copying them to `plain`; how many there were.
std::size_t TakeDigits(std::string_view text, std::size_t& at, std::string& plain) {
    const std::size_t from = at;
    while (at < text.size() && IsDigit(text[at])) plain.push_back(text[at++]);
    return at - from;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    text = Trimmed(text);
    const bool plus = text.starts_with('+');
    const std::string_view digits = plus || text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
    // from_chars takes a minus but not a plus.
    if (plus) text = digits;
    std::int32_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

// The number's text without its group separators and plus signs, as from_chars reads it; nothing
// when the text is not a number of the sheet's form. from_chars alone would also take "inf" and
// "nan", and it cannot skip group separators.
std::optional<std::string> PlainNumber(std::string_view text) {
    std::string plain;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-') plain.push_back('-');
        ++at;
    }
    std::size_t digits = TakeDigits(text, at, plain);
    if (at < text.size() && text[at] == ',') {
        if (digits == 0 || digits > kDigitsPerGroup) return std::nullopt;
        while (at < text.size() && text[at] == ',') {
            ++at;
            if (TakeDigits(text, at, plain) != kDigitsPerGroup) return std::nullopt;
        }
    }
    if (at < text.size() && text[at] == '.') {
        plain.push_back('.');
        ++at;
        digits += TakeDigits(text, at, plain);
    }
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        plain.push_back('e');
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) plain.push_back(text[at++]);
        if (TakeDigits(text, at, plain) == 0) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    return plain;
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<std::string> plain = PlainNumber(Trimmed(text));
    if (!plain) return std::nullopt;
    float value = 0.0f;
    // A number beyond a float's range, either way, is out of range here and stays text.
    if (std::from_chars(plain->data(), plain->data() + plain->size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

SheetValue ParseSheetValue(std::string_view cell) {
    if (const std::optional<std::int32_t> integer = ParseInteger(cell)) return *integer;
    if (const std::optional<float> number = ParseFloat(cell)) return *number;
    return std::string(cell);
}

}  // namespace orchard
