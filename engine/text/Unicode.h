#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The writing systems the text code tells apart: which font a character falls back to, which
/// runs are shaped whole, and which tag HarfBuzz is given. Common and Inherited characters
/// (punctuation, digits, spaces, combining marks) take the script of the text around them.
enum class Script : std::uint8_t {
    Common,
    Inherited,
    Latin,
    Greek,
    Cyrillic,
    Armenian,
    Georgian,
    Ethiopic,
    Han,
    Hiragana,
    Katakana,
    Hangul,
    HangulJamo,
    Arabic,
    Hebrew,
    Syriac,
    Thaana,
    Nko,
    Devanagari,
    Bengali,
    Gurmukhi,
    Gujarati,
    Oriya,
    Tamil,
    Telugu,
    Kannada,
    Malayalam,
    Sinhala,
    Thai,
    Lao,
    Tibetan,
    Myanmar,
    Khmer,
    Mongolian,
    Other,
};

[[nodiscard]] Script ScriptOf(char32_t c);
/// The ISO 15924 tag ("Arab", "Deva", …) that HarfBuzz shapes a run of the script with.
[[nodiscard]] const char* ScriptTag(Script script);
/// Whether the script's letters join, reorder or stack, so that its text must be shaped a whole
/// run at a time (Arabic, Hebrew with its points, the Indic scripts, Thai, …).
[[nodiscard]] bool IsComplex(Script script);

/// A mark drawn on the character before it (accents, vowel signs, Arabic harakat, …).
[[nodiscard]] bool IsCombiningMark(char32_t c);
/// A character after which no cluster boundary falls (viramas, the zero-width joiner).
[[nodiscard]] bool JoinsNext(char32_t c);
/// Zero-width joiner and non-joiner: they only steer the shaping of the run they are in.
[[nodiscard]] bool IsJoinControl(char32_t c);
/// A format or control character with no picture of its own (bidi controls, zero-width space…).
[[nodiscard]] bool IsIgnorable(char32_t c);
/// A blank (breaking or not).
[[nodiscard]] bool IsSpace(char32_t c);
/// A blank a line may break after.
[[nodiscard]] bool IsBreakingSpace(char32_t c);
/// Ideographs, kana and the CJK punctuation: a line may break between two of them.
[[nodiscard]] bool IsIdeographic(char32_t c);
/// Closing punctuation and small kana, which never start a line.
[[nodiscard]] bool NoBreakBefore(char32_t c);
/// Opening brackets and quotes, which never end a line.
[[nodiscard]] bool NoBreakAfter(char32_t c);
/// Letters of the alphabets whose pairs a font kerns (Latin, Greek, Cyrillic) and ASCII
/// punctuation and digits.
[[nodiscard]] bool IsKernable(char32_t c);

/// The character's code point as the Unicode standard writes it ("U+AC00"), for log lines.
[[nodiscard]] std::string CodePointName(char32_t c);

}  // namespace engine
