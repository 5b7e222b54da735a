// The language a device's culture starts the game in. A culture is a BCP 47 tag ("zh-Hant-TW");
// systems also hand out POSIX-style names ("zh_TW"), so '_' separates subtags too. Tags are
// case-insensitive throughout.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/AsciiCase.h"
#include "settings/Localization.h"

namespace orchard {

namespace {

// The languages chosen from the language subtag alone. Turkish, Indonesian, Hebrew, Dutch and
// Polish are left out on purpose: the player picks those in the settings.
constexpr std::array<std::pair<std::string_view, Language>, 11> kLanguageOfCode{{
    {"en", Language::English},
    {"ko", Language::Korean},
    {"ja", Language::Japanese},
    {"de", Language::German},
    {"es", Language::Spanish},
    {"fr", Language::French},
    {"it", Language::Italian},
    {"pt", Language::Portuguese},
    {"ru", Language::Russian},
    {"ar", Language::Arabic},
    {"hi", Language::Hindi},
}};

// Where Chinese is written in Traditional characters when the tag names no script.
constexpr std::array<std::string_view, 3> kTraditionalRegions = {"hk", "mo", "tw"};

bool IsLetters(std::string_view subtag) {
    return std::ranges::all_of(subtag, [](char c) { return AsciiLower(c) >= 'a' && AsciiLower(c) <= 'z'; });
}

/// The subtags of a tag, taken one at a time from the front.
class Subtags {
public:
    explicit Subtags(std::string_view tag) : rest_(tag) {}

    [[nodiscard]] std::optional<std::string_view> Next() {
        if (!rest_) return std::nullopt;
        const std::size_t end = rest_->find_first_of("-_");
        const std::string_view subtag = rest_->substr(0, end);
        rest_ = end == std::string_view::npos ? std::nullopt : std::optional(rest_->substr(end + 1));
        return subtag;
    }

private:
    std::optional<std::string_view> rest_;
};

/// Chinese by the script the tag names, else by its region: language[-extlang][-script][-region].
Language ChineseOf(Subtags subtags) {
    std::optional<std::string_view> subtag = subtags.Next();
    // Extended language subtags ("zh-yue-HK") are three letters, at most three of them.
    for (int i = 0; i < 3 && subtag && subtag->size() == 3 && IsLetters(*subtag); ++i) subtag = subtags.Next();
    if (subtag && subtag->size() == 4 && IsLetters(*subtag)) {
        if (SameLetters(*subtag, "hant")) return Language::ChineseTraditional;
        if (SameLetters(*subtag, "hans")) return Language::ChineseSimplified;
        subtag = subtags.Next();
    }
    if (subtag && std::ranges::any_of(kTraditionalRegions, [&](std::string_view region) { return SameLetters(*subtag, region); })) {
        return Language::ChineseTraditional;
    }
    return Language::ChineseSimplified;
}

}  // namespace

Language Localization::GetCultureLanguage(std::string_view culture) {
    Subtags subtags(culture);
    const std::string_view code = subtags.Next().value_or(std::string_view());
    if (SameLetters(code, "zh")) return ChineseOf(subtags);
    const auto found = std::ranges::find_if(kLanguageOfCode, [code](const auto& entry) { return SameLetters(code, entry.first); });
    return found == kLanguageOfCode.end() ? Language::English : found->second;
}

}  // namespace orchard
