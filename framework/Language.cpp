/*
 * Converts between languages and their names through one table indexed by the enum value, so both
 * directions share one spelling.
 */
#include "framework/Language.h"

#include <array>
#include <cstddef>

namespace orchard {

namespace {

// Must follow the enumeration's order; a missing entry would still compile and leave an empty name
// at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Language::End) + 1> kNames = {
    "English", "Korean",  "Japanese", "ChineseSimplified", "ChineseTraditional", "German", "Spanish",
    "French",  "Italian", "Portuguese", "Russian", "Arabic", "Hindi", "Turkish", "Indonesian",
    "Hebrew",  "Dutch",   "Polish",   "End",
};

}  // namespace

std::string_view NameOf(Language language) {
    // A negative value wraps to a huge index, so the single upper bound refuses it too.
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

bool IsRightToLeft(Language language) { return language == Language::Arabic || language == Language::Hebrew; }

std::optional<Language> ParseLanguage(std::string_view name) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(Language::End); ++i) {
        if (kNames[i] == name) return static_cast<Language>(i);
    }
    return std::nullopt;
}

}  // namespace orchard
