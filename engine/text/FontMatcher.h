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

    [[nodiscard]] bool Ok() const { return config_ != nullptr; }
    /// The installed face of a family (compared as fontconfig compares names) nearest the
    /// weight; nothing when no installed family has that name.
    [[nodiscard]] std::optional<FontFile> FindFamily(std::string_view family, FontWeight weight) const;
    /// The best installed sans-serif face that has the character, nearest the weight.
    [[nodiscard]] std::optional<FontFile> FindCovering(char32_t c, FontWeight weight) const;

private:
    _FcConfig* config_ = nullptr;
};

}  // namespace engine
