#pragma once

#include <set>
#include <string>
#include <string_view>

namespace orchard {

/// The characters one language's texts use, as UTF-16 code units: what a font atlas for the
/// language must hold. A character beyond the Basic Multilingual Plane counts as its two
/// surrogates, and a malformed byte as U+FFFD, the replacement character it is drawn as.
class CharacterRange {
public:
    explicit CharacterRange(std::string languageName) : languageName_(std::move(languageName)) {}

    [[nodiscard]] const std::string& LanguageName() const { return languageName_; }
    [[nodiscard]] const std::set<char16_t>& Characters() const { return characters_; }

    /// Adds every code unit of a UTF-8 text.
    void AddRange(std::string_view text);

    /// The language's name, ": ", then its code units in ascending order, in upper-case
    /// hexadecimal of at least two digits, each run of consecutive units as its first and last
    /// joined by "-", all joined by "," ("English: 20-21,2C,41-5A").
    [[nodiscard]] std::string Listing() const;

private:
    std::string languageName_;
    std::set<char16_t> characters_;
};

}  // namespace orchard
