#pragma once

#include <string>

namespace engine {

enum class FontWeight { Regular, Bold };

/// A face request shared by texts: a family and a weight, as the font library resolved them to
/// an installed face (`GetFonts().Find("Noto Sans Arabic", FontWeight::Bold)`). Characters the
/// face lacks are drawn from the library's fallback chain for the same weight. Made only by the
/// font library.
class Font {
public:
    Font(std::string family, FontWeight weight, int faceId) : family_(std::move(family)), weight_(weight), faceId_(faceId) {}

    /// The family asked for, as fontconfig names it ("Noto Sans", "Noto Sans CJK JP").
    [[nodiscard]] const std::string& Family() const { return family_; }
    [[nodiscard]] FontWeight Weight() const { return weight_; }
    /// Engine side: the font library's number for the installed face it resolved to.
    [[nodiscard]] int FaceId() const { return faceId_; }

private:
    std::string family_;
    FontWeight weight_;
    int faceId_;
};

}  // namespace engine
