#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orchard {

/// The languages of the game. The value is what the settings store saves and the index of the
/// language drop-down; the name is the key of the language's column in every text table.
enum class Language : std::int32_t {
    English = 0,
    Korean = 1,
    Japanese = 2,
    ChineseSimplified = 3,
    ChineseTraditional = 4,
    German = 5,
    Spanish = 6,
    French = 7,
    Italian = 8,
    Portuguese = 9,
    Russian = 10,
    Arabic = 11,
    Hindi = 12,
    Turkish = 13,
    Indonesian = 14,
    Hebrew = 15,
    Dutch = 16,
    Polish = 17,
    End = 18,  // the number of languages, not a language
};

/// The member's name as spelled in the enumeration ("ChineseSimplified", and "End" for the
/// count); an empty view for a value outside the enumeration.
[[nodiscard]] std::string_view NameOf(Language language);

/// Whether the language is written from right to left (Arabic, Hebrew).
[[nodiscard]] bool IsRightToLeft(Language language);

/// The language with exactly this name (case-sensitive); `End` is not a language and is refused.
[[nodiscard]] std::optional<Language> ParseLanguage(std::string_view name);

}  // namespace orchard
