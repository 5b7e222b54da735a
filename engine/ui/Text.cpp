/*
 * Turns a string into positioned glyph quads and draws them, keeping the result between frames.
 * Setters only mark what is stale: `dirty_` for the drawn layout, `preferredDirty_` for the
 * measured size. Draw works out the element's screen scale and font, has UpdateLayout rebuild
 * `layout_` if its inputs changed, then maps the quads to the screen. Layout is done in screen
 * pixels while sizes and rectangles are held in canvas units, so the scale is multiplied in before
 * layout and divided out afterwards.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// While an element's scale keeps changing (a pop or a pulse), its glyphs are drawn scaled from
// the last layout instead of laid out every frame, as long as they stay within this ratio of the
// size they were drawn for; once the scale holds still they are laid out crisp again.
constexpr float kLargestScaledDraw = 1.25f;

// The tolerance is relative: around scale 2, a difference of up to 0.0002 counts as the same. Two
// zeros are the same too.
bool SameScale(float a, float b) { return std::abs(a - b) <= 1e-4f * std::max(std::abs(a), std::abs(b)); }

TextAlignment ToLayout(Text::HorizontalAlignment alignment) {
    switch (alignment) {
        case Text::HorizontalAlignment::Left: return TextAlignment::Left;
        case Text::HorizontalAlignment::Center: return TextAlignment::Center;
        case Text::HorizontalAlignment::Right: return TextAlignment::Right;
    }
    return TextAlignment::Center;
}

TextVerticalAlignment ToLayout(Text::VerticalAlignment alignment) {
    switch (alignment) {
        case Text::VerticalAlignment::Top: return TextVerticalAlignment::Top;
        case Text::VerticalAlignment::Middle: return TextVerticalAlignment::Middle;
        case Text::VerticalAlignment::Bottom: return TextVerticalAlignment::Bottom;
    }
    return TextVerticalAlignment::Middle;
}

// Never less than one pixel: 40 units at scale 1.5 give 60, but 0.2 units at scale 1 give 1. A
// caller for whom zero means "none" has to test for it first.
int ToPixels(float units, float scale) { return std::max(1, static_cast<int>(std::lround(units * scale))); }

}  // namespace

// For the inputs that PreferredSize measures with as well. Best fit, alignment, wrapping and
// outline do not enter that measurement, so their setters mark `dirty_` alone.
void Text::Invalidate() {
    dirty_ = true;
    preferredDirty_ = true;
}

void Text::SetValue(std::string value) {
    if (value == value_) return;
    value_ = std::move(value);
    Invalidate();
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    Invalidate();
}

void Text::SetFontSize(float size) {
    size = std::max(0.0f, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetBestFit(bool bestFit, float minimum) {
    minimum = std::max(0.0f, minimum);
    if (bestFit == bestFit_ && minimum == minimumSize_) return;
    bestFit_ = bestFit;
    minimumSize_ = minimum;
    dirty_ = true;
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    if (horizontal == horizontal_ && vertical == vertical_) return;
    horizontal_ = horizontal;
    vertical_ = vertical;
    dirty_ = true;
}

void Text::SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    dirty_ = true;
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Invalidate();
}

void Text::SetOutline(Color color, float width) {
    // The colour is applied while drawing and is no part of the layout, so changing it alone
    // leaves `dirty_` as it is.
    outlineColor_ = color;
    width = std::max(0.0f, width);
    if (width == outlineWidth_) return;
    outlineWidth_ = width;
    dirty_ = true;
}

const Font* Text::ResolveFont() const { return font_ ? font_.get() : GetFonts().Default().get(); }

float Text::ScreenScale() const {
    const auto* layout = GetComponent<RectTransform>();
    return layout ? std::abs(layout->ToScreen().Scale().x) : 1.0f;
}

// Measures at the rounded pixel size and divides the scale back out: size 40 at scale 1.5 is
// measured at 60 pixels, and 300 pixels of width come back as 200 units. Because of that rounding
// the result belongs to one scale and is measured again at another.
Vector2 Text::PreferredSize() const {
    const float scale = ScreenScale();
    if (!preferredDirty_ && SameScale(scale, preferredScale_)) return preferred_;
    const Font* font = ResolveFont();
    preferred_ = {};
    if (font != nullptr && scale > 0.0f && fontSize_ > 0.0f) {
        preferred_ = GetFonts().Layout().Measure(value_, *font, ToPixels(fontSize_, scale), lineSpacing_) / scale;
    }
    preferredScale_ = scale;
    preferredDirty_ = false;
    return preferred_;
}

// Undoes the scale of the last layout, not the current one: 45 pixels laid out at scale 1.5 are 30
// units.
float Text::DrawnFontSize() const { return laidScale_ > 0.0f ? static_cast<float>(layout_.pixelSize) / laidScale_ : 0.0f; }

void Text::UpdateLayout(const Font& font, Vector2 rectSize, float scale) const {
    FontLibrary& fonts = GetFonts();
    const bool movedBefore = scaleMoving_;
    // Compares with the previous call, not with the last layout, so `lastScale_` has to be stored
    // before the early returns below. A `lastScale_` of 0 means there was no earlier call, which
    // is not movement.
    scaleMoving_ = lastScale_ > 0.0f && !SameScale(scale, lastScale_);
    lastScale_ = scale;
    // The quads refer to pages and areas of the glyph atlas, so a layout made under another atlas
    // generation is not reused even if nothing about the text changed.
    const bool sameInputs = !dirty_ && laidFont_ == &font && rectSize == laidRect_ && layout_.atlasGeneration == fonts.Atlas().Generation();
    if (sameInputs && SameScale(scale, laidScale_)) return;
    // Two moving calls in a row are needed, so a single jump is laid out at once. From a layout at
    // 1.0, scale 1.1 is laid out anew, 1.2 and 1.3 reuse that layout (ratios 1.09 and 1.18), and
    // 1.4 exceeds 1.25 and is laid out again.
    if (sameInputs && laidScale_ > 0.0f && movedBefore && scaleMoving_) {
        const float ratio = scale / laidScale_;
        if (ratio < kLargestScaledDraw && ratio > 1.0f / kLargestScaledDraw) return;
    }
    TextSettings settings;
    settings.pixelSize = ToPixels(fontSize_, scale);
    settings.minimumPixelSize = std::min(settings.pixelSize, ToPixels(minimumSize_, scale));
    settings.bestFit = bestFit_;
    settings.wrap = wrap_;
    settings.lineSpacing = lineSpacing_;
    settings.horizontal = ToLayout(horizontal_);
    settings.vertical = ToLayout(vertical_);
    // Zero is kept apart because ToPixels would turn it into a one-pixel outline.
    settings.outline = outlineWidth_ > 0.0f ? ToPixels(outlineWidth_, scale) : 0;
    fonts.Layout().Layout(value_, font, settings, rectSize * scale, layout_);
    laidFont_ = &font;
    laidRect_ = rectSize;
    laidScale_ = scale;
    dirty_ = false;
}

void Text::Draw(Graphics& graphics) const {
    const auto* element = GetComponent<RectTransform>();
    if (element == nullptr || value_.empty() || fontSize_ <= 0.0f) return;
    const Affine2 toScreen = element->ToScreen();
    const float scale = std::abs(toScreen.Scale().x);
    // From here on the scale is positive, which keeps `laidScale_` positive after UpdateLayout and
    // the divisions by it below defined.
    if (scale <= 0.0f) return;
    const Font* font = ResolveFont();
    if (font == nullptr) return;
    const Rect rect = element->LocalRect();
    UpdateLayout(*font, {rect.width, rect.height}, scale);
    if (layout_.glyphs.empty()) return;

    // Laid out at this very scale and drawn upright, every glyph lands on whole screen pixels at
    // its own size; otherwise (turned, mirrored, or in the middle of a scale tween) the layout is
    // mapped through the element's transform.
    Affine2 map;
    // The layout knows only the x scale, so an element stretched differently along y must also go
    // through its full transform.
    const bool upright = std::abs(toScreen.b) < 1e-6f && std::abs(toScreen.c) < 1e-6f && toScreen.a > 0.0f && SameScale(toScreen.a, toScreen.d);
    if (upright && SameScale(scale, laidScale_)) {
        const Vector2 corner = toScreen.Apply({rect.x, rect.y});
        map = {1.0f, 0.0f, 0.0f, 1.0f, std::round(corner.x), std::round(corner.y)};
    } else {
        // Layout pixels become local units first, then go through the element's transform: laid
        // out at scale 2 with `rect.x` at -50, a glyph at pixel 30 sits at local x -35.
        map = toScreen.Then(Affine2{1.0f / laidScale_, 0.0f, 0.0f, 1.0f / laidScale_, rect.x, rect.y});
    }
    const GlyphAtlas& atlas = GetFonts().Atlas();
    const Color fill = DrawColor();
    // Multiplying by the fill's alpha makes the outline fade with the text: 0.8 under a
    // half-transparent fill becomes 0.4.
    const Color outline = (outlineColor_ * StateTint()).WithAlpha(outlineColor_.a * fill.a);
    // Each glyph and outline is a piece of its own, so a scaled text keeps a picture of each.
    int part = 0;
    // All outlines go first, so no glyph's outline covers its neighbour's fill.
    for (const GlyphQuad& quad : layout_.outlines) {
        if (const Sprite* page = atlas.Page(quad.page)) graphics.DrawQuad(*page, quad.source, map, quad.box, outline, this, part);
        // Counts on even when the page is missing, so the quads after it keep their numbers.
        ++part;
    }
    for (const GlyphQuad& quad : layout_.glyphs) {
        if (const Sprite* page = atlas.Page(quad.page)) graphics.DrawQuad(*page, quad.source, map, quad.box, fill, this, part);
        ++part;
    }
}

}  // namespace engine
