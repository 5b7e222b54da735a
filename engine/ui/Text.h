#pragma once

#include <memory>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Font;

/// A text filling its element's rectangle: shaped, ordered for right-to-left scripts, aligned,
/// wrapped at the rectangle's width and, with best fit, shrunk until it fits. Sizes are in canvas
/// units. Texts are laid out again only when something they depend on changes: the text, its
/// font, size, best fit, alignment, wrapping, line spacing or outline width, its rectangle's size,
/// or the scale from canvas units to screen pixels (glyphs are drawn at the screen's pixel size).
class Text : public Graphic {
public:
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    /// The text itself, UTF-8.
    [[nodiscard]] const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    /// The face it is drawn in; nullptr draws in the font library's default face.
    [[nodiscard]] const std::shared_ptr<const Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font);
    [[nodiscard]] float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    /// With best fit the size shrinks from FontSize() down to `minimum` until the text fits.
    [[nodiscard]] bool BestFit() const { return bestFit_; }
    void SetBestFit(bool bestFit, float minimum);
    [[nodiscard]] HorizontalAlignment GetHorizontalAlignment() const { return horizontal_; }
    [[nodiscard]] VerticalAlignment GetVerticalAlignment() const { return vertical_; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    /// Whether lines break at the rectangle's width (otherwise they run past it).
    [[nodiscard]] bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    /// Line height as a multiple of the font's own.
    [[nodiscard]] float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    /// An outline around every glyph, `width` canvas units wide; width 0 draws none.
    void SetOutline(Color color, float width);

    /// The size the text would take unwrapped at FontSize(), in canvas units.
    [[nodiscard]] Vector2 PreferredSize() const;
    /// The size it was last drawn at, in canvas units: FontSize(), or less where best fit shrank
    /// it; 0 before it was first drawn.
    [[nodiscard]] float DrawnFontSize() const;

    void Draw(Graphics& graphics) const override;

private:
    void Invalidate();
    /// The font drawn with (its own or the library's default); nullptr when none can be opened.
    [[nodiscard]] const Font* ResolveFont() const;
    /// Screen pixels per canvas unit of the element, along its x axis (canvas and element scale).
    [[nodiscard]] float ScreenScale() const;
    void UpdateLayout(const Font& font, Vector2 rectSize, float scale) const;

    std::string value_;
    std::shared_ptr<const Font> font_;
    float fontSize_ = 40.0f;
    bool bestFit_ = false;
    float minimumSize_ = 10.0f;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Center;
    VerticalAlignment vertical_ = VerticalAlignment::Middle;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0.0f;

    // The last layout and what it was made from; drawing reuses it until one of them changes.
    mutable TextLayoutResult layout_;
    mutable bool dirty_ = true;
    mutable const Font* laidFont_ = nullptr;
    mutable Vector2 laidRect_;
    mutable float laidScale_ = 0.0f;
    mutable float lastScale_ = 0.0f;
    mutable bool scaleMoving_ = false;
    mutable Vector2 preferred_;
    mutable bool preferredDirty_ = true;
    mutable float preferredScale_ = 0.0f;
};

}  // namespace engine
