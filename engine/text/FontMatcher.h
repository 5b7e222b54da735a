#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Font.h"

struct _FcConfig;

namespace engine {

/// An installed font file and the face in it (collections such as Noto Sans CJK hold several).
struct FontFile {
    std::filesystem::path file;
    int index = 0;
    std::string family;
};

/// Finds installed fonts through fontconfig: a face by family name, or any face that has a
/// character. Loads fontconfig's configuration when made and releases all of fontconfig when
/// destroyed.
class FontMatcher {
public:
    FontMatcher();
    FontMatcher(const FontMatcher&) = delete;
    FontMatcher& operator=(const FontMatcher&) = delete;
    ~FontMatcher();

    [[nodiscard]] bool Ok() const;
    /// The installed face of a family (compared as fontconfig compares names) nearest the
    /// weight; nothing when no installed family has that name.
    [[nodiscard]] std::optional<FontFile> FindFamily(std::string_view family, FontWeight weight) const;
    /// The best installed sans-serif face that has the character, nearest the weight.
    [[nodiscard]] std::optional<FontFile> FindCovering(char32_t c, FontWeight weight) const;
    /// The installed face that writes a language (a BCP 47 tag: "ja", "zh-tw") and has the probe
    /// character. Of those, a face of `preferredFamily` or one of its script cuts (a family name
    /// that starts with it) at exactly the weight wins, the shortest name first, so the plain
    /// script face beats its UI and mono cuts and another maker's face that fontconfig ranks
    /// first (DejaVu Sans for Arabic); without one, fontconfig's own first sans-serif choice for
    /// the language. Nothing when no installed face writes it.
    [[nodiscard]] std::optional<FontFile> FindForLanguage(std::string_view language, char32_t probe, FontWeight weight,
                                                          std::string_view preferredFamily) const;

private:
    // The browser's side has no fontconfig and leaves it empty.
    [[maybe_unused]] _FcConfig* config_ = nullptr;
};

}  // namespace engine
