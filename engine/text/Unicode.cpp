/*
 * Classifies single code points for the text layout: script, combining behaviour, blanks,
 * line-break rules and kerning. Most answers come from constant range tables searched by binary
 * search, the two line-break lists are scanned from the front, and a few small sets are compared
 * directly. The functions hold no state and can be called in any order. They answer independently,
 * so one character may satisfy several of them (0x0E31 is both Script::Thai and a combining mark),
 * and a caller must decide which test comes first.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace engine {

namespace {

// Both ends are inclusive, so a single character is written with `first` equal to `last`.
struct Range {
    char32_t first;
    char32_t last;
};

// Inclusive like Range. Each entry carries one script, so a block with exceptions inside it has to
// be split into several entries.
struct ScriptRange {
    char32_t first;
    char32_t last;
    Script script;
};

// Binary search that needs `ranges` sorted by `first` and free of overlaps. It finds the first
// range starting after `c`, which leaves the range before it as the only one that can hold `c`.
// For 0x05C0 in kCombining the search stops at {0x05C1, 0x05C2}; the range before ends at 0x05BF,
// so the answer is false.
template <std::size_t N>
bool InRanges(const Range (&ranges)[N], char32_t c) {
    const Range* end = ranges + N;
    const Range* it = std::upper_bound(ranges, end, c, [](char32_t value, const Range& range) { return value < range.first; });
    // When `c` lies before the first range there is no previous one to look at, so the first test
    // must come before std::prev.
    return it != ranges && c <= std::prev(it)->last;
}

// Sorted by first code point. Letters of the scripts the game may show; what is not listed is
// Common (punctuation, symbols, digits) or Other.
constexpr ScriptRange kScripts[] = {
    {0x0041, 0x005A, Script::Latin},      {0x0061, 0x007A, Script::Latin},      {0x00AA, 0x00AA, Script::Latin},
    {0x00BA, 0x00BA, Script::Latin},      {0x00C0, 0x00D6, Script::Latin},      {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x02AF, Script::Latin},      {0x0300, 0x036F, Script::Inherited},  {0x0370, 0x0373, Script::Greek},
    {0x0375, 0x037D, Script::Greek},      {0x037F, 0x0383, Script::Greek},      {0x0386, 0x0386, Script::Greek},
    {0x0388, 0x03FF, Script::Greek},      {0x0400, 0x052F, Script::Cyrillic},   {0x0530, 0x058F, Script::Armenian},
    {0x0590, 0x05FF, Script::Hebrew},     {0x0600, 0x060B, Script::Arabic},     {0x060D, 0x061A, Script::Arabic},
    {0x061C, 0x061E, Script::Arabic},     {0x0620, 0x063F, Script::Arabic},     {0x0641, 0x064A, Script::Arabic},
    {0x064B, 0x065F, Script::Inherited},  {0x0660, 0x066F, Script::Arabic},     {0x0670, 0x0670, Script::Inherited},
    {0x0671, 0x06DC, Script::Arabic},     {0x06DE, 0x06FF, Script::Arabic},     {0x0700, 0x074F, Script::Syriac},
    {0x0750, 0x077F, Script::Arabic},     {0x0780, 0x07BF, Script::Thaana},     {0x07C0, 0x07FF, Script::Nko},
    {0x0860, 0x08FF, Script::Arabic},     {0x0900, 0x0950, Script::Devanagari}, {0x0951, 0x0954, Script::Inherited},
    {0x0955, 0x0963, Script::Devanagari}, {0x0966, 0x097F, Script::Devanagari}, {0x0980, 0x09FF, Script::Bengali},
    {0x0A00, 0x0A7F, Script::Gurmukhi},   {0x0A80, 0x0AFF, Script::Gujarati},   {0x0B00, 0x0B7F, Script::Oriya},
    {0x0B80, 0x0BFF, Script::Tamil},      {0x0C00, 0x0C7F, Script::Telugu},     {0x0C80, 0x0CFF, Script::Kannada},
    {0x0D00, 0x0D7F, Script::Malayalam},  {0x0D80, 0x0DFF, Script::Sinhala},    {0x0E00, 0x0E3E, Script::Thai},
    {0x0E40, 0x0E7F, Script::Thai},       {0x0E80, 0x0EFF, Script::Lao},        {0x0F00, 0x0FFF, Script::Tibetan},
    {0x1000, 0x109F, Script::Myanmar},    {0x10A0, 0x10FF, Script::Georgian},   {0x1100, 0x11FF, Script::HangulJamo},
    {0x1200, 0x139F, Script::Ethiopic},   {0x1780, 0x17FF, Script::Khmer},      {0x1800, 0x18AF, Script::Mongolian},
    {0x1AB0, 0x1AFF, Script::Inherited},  {0x1C80, 0x1C8F, Script::Cyrillic},   {0x1C90, 0x1CBF, Script::Georgian},
    {0x1D00, 0x1D7F, Script::Latin},      {0x1DC0, 0x1DFF, Script::Inherited},  {0x1E00, 0x1EFF, Script::Latin},
    {0x1F00, 0x1FFF, Script::Greek},      {0x20D0, 0x20FF, Script::Inherited},  {0x2C60, 0x2C7F, Script::Latin},
    {0x2D00, 0x2D2F, Script::Georgian},   {0x2DE0, 0x2DFF, Script::Cyrillic},   {0x2E80, 0x2FDF, Script::Han},
    {0x3005, 0x3005, Script::Han},        {0x3007, 0x3007, Script::Han},        {0x3021, 0x3029, Script::Han},
    {0x302A, 0x302D, Script::Inherited},  {0x3038, 0x303B, Script::Han},        {0x3041, 0x3096, Script::Hiragana},
    {0x3099, 0x309A, Script::Inherited},  {0x309D, 0x309F, Script::Hiragana},   {0x30A1, 0x30FA, Script::Katakana},
    {0x30FD, 0x30FF, Script::Katakana},   {0x3100, 0x312F, Script::Han},        {0x3131, 0x318E, Script::Hangul},
    {0x31A0, 0x31BF, Script::Han},        {0x31F0, 0x31FF, Script::Katakana},   {0x3400, 0x4DBF, Script::Han},
    {0x4E00, 0x9FFF, Script::Han},        {0xA640, 0xA69F, Script::Cyrillic},   {0xA720, 0xA7FF, Script::Latin},
    {0xA8E0, 0xA8FF, Script::Devanagari}, {0xA960, 0xA97F, Script::HangulJamo}, {0xAB30, 0xAB6F, Script::Latin},
    {0xAC00, 0xD7A3, Script::Hangul},     {0xD7B0, 0xD7FF, Script::HangulJamo}, {0xF900, 0xFAFF, Script::Han},
    {0xFB00, 0xFB06, Script::Latin},      {0xFB13, 0xFB17, Script::Armenian},   {0xFB1D, 0xFB4F, Script::Hebrew},
    {0xFB50, 0xFDFF, Script::Arabic},     {0xFE00, 0xFE0F, Script::Inherited},  {0xFE20, 0xFE2F, Script::Inherited},
    {0xFE70, 0xFEFE, Script::Arabic},     {0xFF21, 0xFF3A, Script::Latin},      {0xFF41, 0xFF5A, Script::Latin},
    {0xFF66, 0xFF6F, Script::Katakana},   {0xFF71, 0xFF9D, Script::Katakana},   {0xFF9E, 0xFF9F, Script::Inherited},
    {0x20000, 0x3134F, Script::Han},      {0xE0100, 0xE01EF, Script::Inherited},
};

// Wider than the accents alone: it also holds spacing vowel signs (0x093E), conjoining Hangul
// vowels and finals (0x1160 to 0x11FF), variation selectors and the emoji skin tones (0x1F3FB to
// 0x1F3FF), which all belong with the character before them. Keep it sorted and without overlaps
// for InRanges.
constexpr Range kCombining[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5},
    {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4},
    {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0711, 0x0711}, {0x0730, 0x074A}, {0x07A6, 0x07B0}, {0x07EB, 0x07F3},
    {0x0816, 0x082D}, {0x0859, 0x085B}, {0x08D3, 0x08E1}, {0x08E3, 0x0903}, {0x093A, 0x093C}, {0x093E, 0x094F},
    {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0981, 0x0983}, {0x09BC, 0x09BC}, {0x09BE, 0x09C4}, {0x09C7, 0x09C8},
    {0x09CB, 0x09CD}, {0x09D7, 0x09D7}, {0x09E2, 0x09E3}, {0x0A01, 0x0A03}, {0x0A3C, 0x0A51}, {0x0A70, 0x0A71},
    {0x0A75, 0x0A75}, {0x0A81, 0x0A83}, {0x0ABC, 0x0ABC}, {0x0ABE, 0x0ACD}, {0x0AE2, 0x0AE3}, {0x0B01, 0x0B03},
    {0x0B3C, 0x0B3C}, {0x0B3E, 0x0B57}, {0x0B62, 0x0B63}, {0x0B82, 0x0B82}, {0x0BBE, 0x0BCD}, {0x0BD7, 0x0BD7},
    {0x0C00, 0x0C04}, {0x0C3E, 0x0C56}, {0x0C62, 0x0C63}, {0x0C81, 0x0C83}, {0x0CBC, 0x0CBC}, {0x0CBE, 0x0CD6},
    {0x0CE2, 0x0CE3}, {0x0D00, 0x0D03}, {0x0D3B, 0x0D3C}, {0x0D3E, 0x0D4D}, {0x0D57, 0x0D57}, {0x0D62, 0x0D63},
    {0x0D81, 0x0D83}, {0x0DCA, 0x0DDF}, {0x0DF2, 0x0DF3}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x0EB1, 0x0EB1}, {0x0EB4, 0x0EBC}, {0x0EC8, 0x0ECD}, {0x0F18, 0x0F19}, {0x0F35, 0x0F35}, {0x0F37, 0x0F37},
    {0x0F39, 0x0F39}, {0x0F3E, 0x0F3F}, {0x0F71, 0x0F84}, {0x0F86, 0x0F87}, {0x0F8D, 0x0FBC}, {0x0FC6, 0x0FC6},
    {0x102B, 0x103E}, {0x1056, 0x1059}, {0x105E, 0x1060}, {0x1062, 0x1064}, {0x1067, 0x106D}, {0x1071, 0x1074},
    {0x1082, 0x108D}, {0x108F, 0x108F}, {0x109A, 0x109D}, {0x1160, 0x11FF}, {0x17B4, 0x17D3}, {0x17DD, 0x17DD},
    {0x180B, 0x180D}, {0x18A9, 0x18A9}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0x302A, 0x302F},
    {0x3099, 0x309A}, {0xA8E0, 0xA8F1}, {0xD7B0, 0xD7FF}, {0xFB1E, 0xFB1E}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFF9E, 0xFF9F}, {0x1F3FB, 0x1F3FF}, {0xE0100, 0xE01EF},
};

// Apart from the zero-width joiner 0x200D, every entry is in kCombining too: such a mark attaches
// to the character before it and also holds on to the one after it.
constexpr Range kJoinsNext[] = {
    {0x094D, 0x094D}, {0x09CD, 0x09CD}, {0x0A4D, 0x0A4D}, {0x0ACD, 0x0ACD}, {0x0B4D, 0x0B4D}, {0x0BCD, 0x0BCD},
    {0x0C4D, 0x0C4D}, {0x0CCD, 0x0CCD}, {0x0D4D, 0x0D4D}, {0x0DCA, 0x0DCA}, {0x0E3A, 0x0E3A}, {0x0F84, 0x0F84},
    {0x1039, 0x103A}, {0x17D2, 0x17D2}, {0x200D, 0x200D},
};

// Overlaps kCombining on purpose-neutral ground: variation selectors such as 0xFE0F are in both
// tables, so IsIgnorable and IsCombiningMark are both true for them. The join controls 0x200C and
// 0x200D fall inside {0x200B, 0x200F}, so code that needs them for shaping must ask IsJoinControl
// before dropping ignorable characters.
constexpr Range kIgnorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0xE0000, 0xE0FFF},
};

// Broader than Script::Han, as it takes in kana, CJK punctuation and full-width forms: 0x3001 is
// found here although ScriptOf calls it Common. Hangul syllables (0xAC00 to 0xD7A3) are not in it.
constexpr Range kIdeographic[] = {
    {0x2E80, 0x2FFF}, {0x3000, 0x303F}, {0x3040, 0x30FF}, {0x3100, 0x312F}, {0x3190, 0x31FF}, {0x3200, 0x33FF},
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF01, 0xFF60}, {0xFF61, 0xFF9F},
    {0x20000, 0x3FFFF},
};

// Kinsoku: what may not start a line (closing punctuation, iteration marks, prolonged sound and
// small kana) and what may not end one (opening brackets and quotes).
constexpr char32_t kNoBreakBefore[] = {
    U'!',    U')',    U',',    U'.',    U':',    U';',    U'?',    U']',    U'}',    0x00BB,  0x2019,  0x201D,  0x2026,
    0x3001,  0x3002,  0x3005,  0x3009,  0x300B,  0x300D,  0x300F,  0x3011,  0x3015,  0x3017,  0x3019,  0x301B,  0x301F,
    0x3041,  0x3043,  0x3045,  0x3047,  0x3049,  0x3063,  0x3083,  0x3085,  0x3087,  0x308E,  0x3095,  0x3096,  0x309B,
    0x309C,  0x309D,  0x309E,  0x30A1,  0x30A3,  0x30A5,  0x30A7,  0x30A9,  0x30C3,  0x30E3,  0x30E5,  0x30E7,  0x30EE,
    0x30F5,  0x30F6,  0x30FB,  0x30FC,  0x30FD,  0x30FE,  0xFF01,  0xFF05,  0xFF09,  0xFF0C,  0xFF0E,  0xFF1A,  0xFF1B,
    0xFF1F,  0xFF3D,  0xFF5D,  0xFF60,  0xFF61,  0xFF63,  0xFF64,
};

// Both line-break lists are searched linearly, so unlike the range tables their order does not
// matter.
constexpr char32_t kNoBreakAfter[] = {
    U'(', U'[', U'{', 0x00AB, 0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0x3016, 0x3018, 0x301A, 0x301D,
    0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62,
};

}  // namespace

// Looks `c` up as InRanges does, but returns the script of the range found. Holes in kScripts are
// deliberate in effect: 0x0640 falls between {0x0620, 0x063F} and {0x0641, 0x064A}, so it comes
// out as Common and can join the run around it.
Script ScriptOf(char32_t c) {
    // The first table entry starts at 0x41, so spaces, digits and the punctuation below it skip
    // the search.
    if (c < 0x41) return Script::Common;
    const ScriptRange* end = std::end(kScripts);
    const ScriptRange* it = std::upper_bound(std::begin(kScripts), end, c, [](char32_t value, const ScriptRange& range) { return value < range.first; });
    if (it != std::begin(kScripts) && c <= std::prev(it)->last) return std::prev(it)->script;
    // Punctuation, symbols and digits, and the scripts not told apart, take the script around them.
    return Script::Common;
}

// Returns string literals, so the pointer stays valid for the whole program and must not be freed.
// Hangul and HangulJamo share one tag; the two are kept apart for IsComplex, which treats only the
// second as complex.
const char* ScriptTag(Script script) {
    switch (script) {
        case Script::Latin: return "Latn";
        case Script::Greek: return "Grek";
        case Script::Cyrillic: return "Cyrl";
        case Script::Armenian: return "Armn";
        case Script::Georgian: return "Geor";
        case Script::Ethiopic: return "Ethi";
        case Script::Han: return "Hani";
        case Script::Hiragana: return "Hira";
        case Script::Katakana: return "Kana";
        case Script::Hangul:
        case Script::HangulJamo: return "Hang";
        case Script::Arabic: return "Arab";
        case Script::Hebrew: return "Hebr";
        case Script::Syriac: return "Syrc";
        case Script::Thaana: return "Thaa";
        case Script::Nko: return "Nkoo";
        case Script::Devanagari: return "Deva";
        case Script::Bengali: return "Beng";
        case Script::Gurmukhi: return "Guru";
        case Script::Gujarati: return "Gujr";
        case Script::Oriya: return "Orya";
        case Script::Tamil: return "Taml";
        case Script::Telugu: return "Telu";
        case Script::Kannada: return "Knda";
        case Script::Malayalam: return "Mlym";
        case Script::Sinhala: return "Sinh";
        case Script::Thai: return "Thai";
        case Script::Lao: return "Laoo";
        case Script::Tibetan: return "Tibt";
        case Script::Myanmar: return "Mymr";
        case Script::Khmer: return "Khmr";
        case Script::Mongolian: return "Mong";
        case Script::Inherited: return "Zinh";
        case Script::Common: return "Zyyy";
        case Script::Other: return "Zzzz";
    }
    // Reached only by a value that is no enumerator. Leaving out a `default` lets compilers that
    // check switches report a script added without a tag.
    return "Zzzz";
}

// A script missing from this list counts as simple, so a new joining or reordering script must be
// added here as well as to ScriptTag. Common and Inherited give false: ask about the script
// resolved for the run, not that of a lone digit or mark.
bool IsComplex(Script script) {
    switch (script) {
        case Script::HangulJamo:
        case Script::Arabic:
        case Script::Hebrew:
        case Script::Syriac:
        case Script::Thaana:
        case Script::Nko:
        case Script::Devanagari:
        case Script::Bengali:
        case Script::Gurmukhi:
        case Script::Gujarati:
        case Script::Oriya:
        case Script::Tamil:
        case Script::Telugu:
        case Script::Kannada:
        case Script::Malayalam:
        case Script::Sinhala:
        case Script::Thai:
        case Script::Lao:
        case Script::Tibetan:
        case Script::Myanmar:
        case Script::Khmer:
        case Script::Mongolian: return true;
        default: return false;
    }
}

// The lower bound is the first entry of the table and spares plain Latin text the search. In this
// and the similar tests below, a smaller entry added to a table has no effect unless the bound is
// lowered too.
bool IsCombiningMark(char32_t c) { return c >= 0x0300 && InRanges(kCombining, c); }

bool JoinsNext(char32_t c) { return c >= 0x094D && InRanges(kJoinsNext, c); }

bool IsJoinControl(char32_t c) { return c == 0x200C || c == 0x200D; }

// Line feed and carriage return count as ignorable here, so line breaks must be recognised before
// this test is used to drop characters. Tab is left out because IsBreakingSpace treats it as a
// blank.
bool IsIgnorable(char32_t c) { return (c < 0x20 && c != U'\t') || (c >= 0x7F && c < 0xA0) || (c >= 0xAD && InRanges(kIgnorable, c)); }

// Adds the no-break blanks to the breaking ones: no-break space, figure space and narrow no-break
// space.
bool IsSpace(char32_t c) { return IsBreakingSpace(c) || c == 0x00A0 || c == 0x2007 || c == 0x202F; }

// The figure space 0x2007 is cut out of the middle of its range because it must not allow a break.
// The range ends before the zero-width space 0x200B, which is ignorable rather than a blank.
bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x205F || c == 0x3000;
}

bool IsIdeographic(char32_t c) { return c >= 0x2E80 && InRanges(kIdeographic, c); }

// Needed beside IsIdeographic, which is also true for much of this punctuation: between 0x4E00 and
// 0x3001 both sides are ideographic, and only this test forbids the break.
bool NoBreakBefore(char32_t c) { return std::find(std::begin(kNoBreakBefore), std::end(kNoBreakBefore), c) != std::end(kNoBreakBefore); }

bool NoBreakAfter(char32_t c) { return std::find(std::begin(kNoBreakAfter), std::end(kNoBreakAfter), c) != std::end(kNoBreakAfter); }

// The space 0x20 misses the quick range and comes out of ScriptOf as Common, so it is not
// kernable. Accented letters such as 0x00E9 pass through their script.
bool IsKernable(char32_t c) {
    if (c > 0x20 && c < 0x7F) return true;
    const Script script = ScriptOf(c);
    return script == Script::Latin || script == Script::Greek || script == Script::Cyrillic;
}

std::string CodePointName(char32_t c) {
    // Room for "U+", the eight hex digits a 32-bit value can need, and the terminator: 11
    // characters. Short values are padded to four digits, so 0x41 gives "U+0041", while 0x1F600
    // gives "U+1F600".
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

}  // namespace engine
