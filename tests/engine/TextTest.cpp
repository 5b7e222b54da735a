/*
 * Renders text in many scripts and judges it by its pixels, since shaping, ordering and wrapping
 * show only in the result. Most tests make one white text on a black screen, draw it with
 * different values, and measure the ink: its box, its gaps, its lines, or where a letter drawn
 * alone matches best inside a word. Others read the font library's layout and atlas counters
 * around a change to see what work it caused. The last tests call the Unicode and bidi functions
 * directly, without an engine. Within the fixture, drawing goes through `element`, which is the
 * text made last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/text/Bidi.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/common/EngineHarness.h"

using orchard::testing::EngineHarness;

namespace {

/// How much ink a pixel has: the frame is black where nothing is drawn and texts are white.
int Ink(const engine::Bitmap& image, int x, int y) { return image.PixelAt(x, y)[0]; }

// Out of 255. Dimmer pixels, such as the faint rim of smoothed glyph edges, count as empty, so
// boxes and gaps follow the solid part of a letter.
constexpr int kInkThreshold = 96;

// Bounds of the ink, both ends included: columns 10 to 14 have width 5 and centre 12. The starting
// values form an inverted box, which Empty recognises; the sizes and centres mean nothing then, so
// ask Empty first.
struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    [[nodiscard]] bool Empty() const { return right < left; }
    [[nodiscard]] int Width() const { return right - left + 1; }
    [[nodiscard]] int Height() const { return bottom - top + 1; }
    [[nodiscard]] float CentreX() const { return (left + right) * 0.5f; }
    [[nodiscard]] float CentreY() const { return (top + bottom) * 0.5f; }
};

// Widens the box by each inked pixel. Without ink the box keeps its starting values and stays
// empty. Coordinates are the bitmap's own, with row 0 at the top.
InkBox FindInk(const engine::Bitmap& image) {
    InkBox box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (Ink(image, x, y) < kInkThreshold) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

bool ColumnHasInk(const engine::Bitmap& image, int x) {
    for (int y = 0; y < image.height; ++y) {
        if (Ink(image, x, y) >= kInkThreshold) return true;
    }
    return false;
}

bool RowHasInk(const engine::Bitmap& image, int y) {
    for (int x = 0; x < image.width; ++x) {
        if (Ink(image, x, y) >= kInkThreshold) return true;
    }
    return false;
}

/// Columns without ink between the first and last inked column.
int GapColumns(const engine::Bitmap& image) {
    // An image without ink gives an inverted box, so the loop does not run and the answer is 0,
    // the same as for joined letters. Callers have to check for ink separately.
    const InkBox box = FindInk(image);
    int gaps = 0;
    for (int x = box.left; x <= box.right; ++x) gaps += ColumnHasInk(image, x) ? 0 : 1;
    return gaps;
}

/// Bands of inked rows separated by empty rows: the lines of a text.
int InkBands(const engine::Bitmap& image) {
    // A band is counted when ink begins after an empty row, so rows of ink, ink, empty, ink make
    // 2. One wholly empty row inside a line would split it in two.
    int bands = 0;
    bool inside = false;
    for (int y = 0; y < image.height; ++y) {
        const bool ink = RowHasInk(image, y);
        if (ink && !inside) ++bands;
        inside = ink;
    }
    return bands;
}

/// The columns of an image that hold ink, full height.
engine::Bitmap InkColumns(const engine::Bitmap& image) {
    const InkBox box = FindInk(image);
    // The full height is kept so that strips cut from the same element still line up row by row in
    // Mismatch. Without ink the strip has zero width.
    engine::Bitmap strip{box.Empty() ? 0 : box.Width(), image.height, {}};
    strip.rgba.resize(static_cast<std::size_t>(strip.width) * strip.height * 4);
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < strip.width; ++x) {
            std::copy_n(image.PixelAt(box.left + x, y), 4, &strip.rgba[(static_cast<std::size_t>(y) * strip.width + x) * 4]);
        }
    }
    return strip;
}

/// How differently `part` looks from `whole` with its left edge at column `offset` of `whole`
/// (the mean difference of ink over the part's pixels).
double Mismatch(const engine::Bitmap& whole, const engine::Bitmap& part, int offset) {
    long total = 0;
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const int wx = offset + x;
            // Columns outside `whole` count as black, so a part that sticks out is charged for its
            // own ink there. Rows are not checked: `part` must be no taller than `whole`.
            const int inWhole = wx >= 0 && wx < whole.width ? Ink(whole, wx, y) : 0;
            total += std::abs(inWhole - Ink(part, x, y));
        }
    }
    // The divisor is at least 1, so an empty part gives 0, a perfect match, instead of a division
    // by zero.
    return static_cast<double>(total) / std::max(1, part.width * part.height);
}

/// The column of `whole` where `part` matches best.
int BestOffset(const engine::Bitmap& whole, const engine::Bitmap& part) {
    int best = 0;
    double bestMismatch = 1e30;
    // Tries only offsets at which the part fits entirely, and on a tie keeps the leftmost. A part
    // wider than `whole` is never tried and yields 0, so 0 alone does not prove a match.
    for (int offset = 0; offset + part.width <= whole.width; ++offset) {
        const double mismatch = Mismatch(whole, part, offset);
        if (mismatch < bestMismatch) {
            bestMismatch = mismatch;
            best = offset;
        }
    }
    return best;
}

/// A canvas whose reference resolution is the harness's 540x960 screen: one pixel per canvas unit.
class TextFixture : public ::testing::Test {
protected:
    TextFixture() {
        // Laying out and drawing glyphs happen as a frame is drawn, which these tests count.
        harness.Engine().SetDrawing(true);
        canvas = &harness.Spawn<engine::Canvas>("canvas");
        canvas->SetReferenceResolution({540.0f, 960.0f});
    }

    /// A text element centred on the screen.
    engine::Text& MakeText(const std::string& value, engine::Vector2 size = {500.0f, 200.0f}, float fontSize = 48.0f) {
        // Each call redirects `element`, so Drawn and DrawnAs show the newest text; a reference to
        // an earlier one would be changed but not captured.
        engine::Object& object = harness.Scenes().CreateObject("text", &canvas->GetTransform());
        element = &object.AddComponent<engine::RectTransform>();
        element->SetSizeDelta(size);
        auto& text = object.AddComponent<engine::Text>();
        text.SetValue(value);
        text.SetFontSize(fontSize);
        // Left alignment gives every value the same starting edge, so ink positions from different
        // drawings can be compared.
        text.SetAlignment(engine::Text::HorizontalAlignment::Left, engine::Text::VerticalAlignment::Middle);
        return text;
    }

    /// The element's rectangle on the screen, drawn this frame.
    engine::Bitmap Drawn() {
        // The step comes first, so the text is laid out with its latest settings before the
        // element's place on the screen is read.
        harness.StepFrames(1);
        const engine::Rect local = element->LocalRect();
        // Two opposite corners are enough because the element is upright; a rotated one would need
        // all four.
        const engine::Vector2 low = element->ToScreen().Apply({local.x, local.y});
        const engine::Vector2 high = element->ToScreen().Apply({local.x + local.width, local.y + local.height});
        return engine::GetGraphics().ReadPixels(engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y});
    }

    /// What `value` looks like in `text` (which keeps it afterwards).
    engine::Bitmap DrawnAs(engine::Text& text, const std::string& value) {
        text.SetValue(value);
        return Drawn();
    }

    EngineHarness harness;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* element = nullptr;
};

}  // namespace

TEST_F(TextFixture, DrawsLatinTextInTheDefaultFace) {
    auto& text = MakeText("Orchard");
    const engine::Bitmap drawn = Drawn();
    const InkBox ink = FindInk(drawn);
    ASSERT_FALSE(ink.Empty());
    // The limits on the ink are loose: they show that a whole word was drawn at about the right
    // size without tying the test to exact glyph shapes.
    EXPECT_GT(ink.Width(), 120) << "seven letters at 48 pixels";
    EXPECT_GT(ink.Height(), 30);
    EXPECT_LT(ink.Height(), 60);
    ASSERT_NE(engine::GetFonts().Default(), nullptr);
    EXPECT_EQ(engine::GetFonts().Default()->Family(), "Noto Sans");
    EXPECT_EQ(engine::GetFonts().Default()->Weight(), engine::FontWeight::Bold);
    EXPECT_FLOAT_EQ(text.DrawnFontSize(), 48.0f);
}

TEST_F(TextFixture, FindsFacesByFamilyAndRefusesUnknownOnes) {
    auto arabic = engine::GetFonts().Find("Noto Sans Arabic", engine::FontWeight::Bold);
    ASSERT_NE(arabic, nullptr);
    EXPECT_EQ(arabic->Family(), "Noto Sans Arabic");
    // Compares pointers, so an equal but separately loaded font would fail.
    EXPECT_EQ(engine::GetFonts().Find("Noto Sans Arabic", engine::FontWeight::Bold), arabic) << "asked again, the same font";
    EXPECT_NE(engine::GetFonts().Find("Noto Sans Arabic", engine::FontWeight::Regular), arabic);
    EXPECT_EQ(engine::GetFonts().Find("No Such Family Anywhere"), nullptr);

    const std::vector<std::string> chain = engine::GetFonts().FallbackChain(engine::FontWeight::Bold);
    for (const char* family : {"Noto Sans", "Noto Sans Arabic", "Noto Sans Hebrew", "Noto Sans Devanagari", "Noto Sans CJK JP", "Noto Sans Thai"}) {
        EXPECT_NE(std::find(chain.begin(), chain.end(), family), chain.end()) << family;
    }
}

TEST_F(TextFixture, TextSetToAFontIsDrawnInIt) {
    auto& text = MakeText("Aa");
    const engine::Bitmap sans = Drawn();
    text.SetFont(engine::GetFonts().Find("Noto Serif", engine::FontWeight::Bold));
    const engine::Bitmap serif = Drawn();
    // Both drawings are trimmed to their ink first, so a different left margin alone cannot pass
    // for a different shape.
    EXPECT_GT(Mismatch(InkColumns(sans), InkColumns(serif), 0), 5.0) << "serifs look different";
}

TEST_F(TextFixture, HebrewRunsRightToLeft) {
    auto& text = MakeText("");
    // Each letter is drawn alone to serve as a pattern that is then looked for inside the whole
    // word.
    const engine::Bitmap alef = InkColumns(DrawnAs(text, "א"));
    const engine::Bitmap bet = InkColumns(DrawnAs(text, "ב"));
    const engine::Bitmap gimel = InkColumns(DrawnAs(text, "ג"));
    const engine::Bitmap word = InkColumns(DrawnAs(text, "אבג"));
    // Three letters must be wider than two. This guards the offsets below against a word with
    // missing letters.
    ASSERT_GT(word.width, alef.width + bet.width);
    // The first letter written is drawn rightmost, the last leftmost.
    EXPECT_LT(Mismatch(word, alef, word.width - alef.width), Mismatch(word, alef, 0));
    EXPECT_LT(Mismatch(word, gimel, 0), Mismatch(word, gimel, word.width - gimel.width));
    EXPECT_GT(BestOffset(word, alef), BestOffset(word, bet));
    EXPECT_GT(BestOffset(word, bet), BestOffset(word, gimel));
}

TEST_F(TextFixture, ArabicLettersJoinIntoOneWord) {
    auto& text = MakeText("");
    // Seen, lam, meem all join on both sides: written together they are one connected stroke.
    const engine::Bitmap joined = DrawnAs(text, "سلم");
    const engine::Bitmap apart = DrawnAs(text, "س ل م");
    int isolatedWidths = 0;
    for (const char* letter : {"س", "ل", "م"}) isolatedWidths += FindInk(DrawnAs(text, letter)).Width();
    // GapColumns is 0 for a blank image too, so the ink has to be confirmed before 0 can mean that
    // the letters touch.
    ASSERT_FALSE(FindInk(joined).Empty());
    EXPECT_EQ(GapColumns(joined), 0) << "the letters touch";
    EXPECT_GT(GapColumns(apart), 0);
    EXPECT_LT(FindInk(joined).Width(), isolatedWidths) << "joined forms are narrower than the letters alone";
    EXPECT_GT(Mismatch(InkColumns(joined), InkColumns(apart), 0), 5.0);
}

TEST_F(TextFixture, DevanagariVowelSignIsPlacedBeforeItsConsonant) {
    auto& text = MakeText("");
    const engine::Bitmap ka = InkColumns(DrawnAs(text, "क"));
    const engine::Bitmap ki = InkColumns(DrawnAs(text, "कि"));
    // The vowel sign i is written after the consonant and drawn left of it.
    ASSERT_GT(ki.width, ka.width);
    // The consonant must begin well to the right of the cluster's left edge, leaving room for the
    // sign before it.
    EXPECT_GT(BestOffset(ki, ka), ka.width / 4);
    // BestOffset returns the least bad place even where nothing matches; the limit on the mismatch
    // confirms that the consonant really is there.
    EXPECT_LT(Mismatch(ki, ka, BestOffset(ki, ka)), 20.0);
    // A conjunct is one shape, not the half letter beside the full one.
    const engine::Bitmap conjunct = InkColumns(DrawnAs(text, "स्त"));
    const engine::Bitmap halfAndFull = InkColumns(DrawnAs(text, "स् त"));
    EXPECT_LT(conjunct.width, halfAndFull.width);
}

TEST_F(TextFixture, LatinAndDigitsStayLeftToRightBesideHebrew) {
    auto& text = MakeText("");
    const engine::Bitmap line = InkColumns(DrawnAs(text, "abc 123 אבג"));
    const engine::Bitmap abc = InkColumns(DrawnAs(text, "abc"));
    const engine::Bitmap one = InkColumns(DrawnAs(text, "1"));
    const engine::Bitmap two = InkColumns(DrawnAs(text, "2"));
    const engine::Bitmap three = InkColumns(DrawnAs(text, "3"));
    const engine::Bitmap alef = InkColumns(DrawnAs(text, "א"));
    const engine::Bitmap gimel = InkColumns(DrawnAs(text, "ג"));
    // The first strong letter is Latin, so the paragraph runs left to right and its first word
    // stands at column 0.
    EXPECT_EQ(BestOffset(line, abc), 0) << "the Latin word starts the line";
    const int at1 = BestOffset(line, one), at2 = BestOffset(line, two), at3 = BestOffset(line, three);
    EXPECT_GT(at1, abc.width);
    EXPECT_LT(at1, at2);
    EXPECT_LT(at2, at3);
    const int atAlef = BestOffset(line, alef), atGimel = BestOffset(line, gimel);
    // Gimel is the last letter of the Hebrew word and so its leftmost; if it lies past the 3, the
    // rest of the word does too.
    EXPECT_GT(atGimel, at3) << "the Hebrew word comes after the number";
    EXPECT_GT(atAlef, atGimel) << "and reads right to left";

    // In a right-to-left paragraph the words go right to left, the number still left to right.
    const engine::Bitmap rtl = InkColumns(DrawnAs(text, "אבג 123"));
    // The paragraph now starts with Hebrew, so the number moves to the left of the word while its
    // digits keep their order.
    EXPECT_LT(BestOffset(rtl, one), BestOffset(rtl, three));
    EXPECT_LT(BestOffset(rtl, three), BestOffset(rtl, gimel));
}

TEST_F(TextFixture, BracketsAreMirroredInRightToLeftText) {
    auto& text = MakeText("");
    const engine::Bitmap open = InkColumns(DrawnAs(text, "("));
    const engine::Bitmap close = InkColumns(DrawnAs(text, ")"));
    // "(אב)" read right to left: the opening bracket is at the right and drawn as ")".
    const engine::Bitmap line = InkColumns(DrawnAs(text, "(אב)"));
    // The brackets are compared at the line's two edges, where they must stand. Each check asks
    // which of the two shapes fits better, so small smoothing differences do not matter.
    EXPECT_LT(Mismatch(line, close, line.width - close.width), Mismatch(line, open, line.width - open.width));
    EXPECT_LT(Mismatch(line, open, 0), Mismatch(line, close, 0));

    // Latin in brackets inside Hebrew: the brackets take the Hebrew's direction and still show
    // as "(abc)" between the words.
    const engine::Bitmap abc = InkColumns(DrawnAs(text, "abc"));
    const engine::Bitmap inside = InkColumns(DrawnAs(text, "שלום (abc) עולם"));
    const int at = BestOffset(inside, abc);
    // The brackets are tested right beside the place where "abc" was found. The extra column
    // leaves room for the gap between a letter and its bracket.
    EXPECT_LT(Mismatch(inside, close, at + abc.width + 1), Mismatch(inside, open, at + abc.width + 1));
    EXPECT_LT(Mismatch(inside, open, at - open.width - 1), Mismatch(inside, close, at - close.width - 1));
}

TEST_F(TextFixture, WrapsAtSpacesWithinTheWidth) {
    auto& text = MakeText("", {300.0f, 400.0f}, 40.0f);
    const engine::Bitmap oneLine = DrawnAs(text, "Apple");
    const engine::Bitmap wrapped = DrawnAs(text, "Apple Pear Plum Cherry Melon");
    EXPECT_EQ(InkBands(oneLine), 1);
    EXPECT_GE(InkBands(wrapped), 3);
    const InkBox ink = FindInk(wrapped);
    EXPECT_GE(ink.left, 0);
    EXPECT_LE(ink.right, 300);
    // The first line is whole words: it starts with "Apple" and the word after it is not cut.
    engine::Bitmap firstLine = wrapped;
    // Rows are stored from the top, so lowering the height and shortening the data cuts off the
    // lower lines. 55 rows from the first ink are a little more than one line of 40-pixel text.
    firstLine.height = ink.top + 55;
    firstLine.rgba.resize(static_cast<std::size_t>(firstLine.width) * firstLine.height * 4);
    const engine::Bitmap applePear = DrawnAs(text, "Apple Pear");
    EXPECT_EQ(InkBands(applePear), 1);
    // "Apple Pear" drawn alone gives the width the first line must have. A cut word or an extra
    // one would miss it by far more than 2 pixels.
    EXPECT_NEAR(FindInk(firstLine).Width(), FindInk(applePear).Width(), 2);

    text.SetWrap(false);
    const engine::Bitmap unwrapped = DrawnAs(text, "Apple Pear Plum Cherry Melon");
    EXPECT_EQ(InkBands(unwrapped), 1);
}

TEST_F(TextFixture, JapaneseWrapsBetweenIdeographsAndLongWordsBreakByCharacter) {
    auto& text = MakeText("", {200.0f, 400.0f}, 40.0f);
    const engine::Bitmap japanese = DrawnAs(text, "こんにちは世界");
    // Seven times 40 is 280, while a line of 200 holds five.
    EXPECT_GE(InkBands(japanese), 2) << "seven ideographs of 40 pixels do not fit 200";
    EXPECT_LE(FindInk(japanese).right, 200);
    EXPECT_GE(FindInk(japanese).Width(), 150) << "a line holds as many as fit";

    // Breaking between ideographs is a break the text allows, not a word cut: best fit keeps the size.
    text.SetBestFit(true, 10.0f);
    DrawnAs(text, "こんにちは世界。こんにちは世界");
    EXPECT_FLOAT_EQ(text.DrawnFontSize(), 40.0f);
    text.SetBestFit(false, 10.0f);

    // Five ideographs fill a line, but a full stop never starts one: the fifth goes down with it.
    const engine::Bitmap stop = DrawnAs(text, "こんにちは。世界");
    EXPECT_EQ(InkBands(stop), 2);
    engine::Bitmap firstLine = stop;
    firstLine.height = FindInk(stop).top + 40;
    firstLine.rgba.resize(static_cast<std::size_t>(firstLine.width) * firstLine.height * 4);
    // Four ideographs end near 4 * 40 = 160; a fifth would reach towards 200, well past the limit.
    EXPECT_LT(FindInk(firstLine).right, 165) << "four ideographs on the first line";

    const engine::Bitmap longWord = DrawnAs(text, "Supercalifragilistic");
    // The word has no space to break at and is wider than the box, so it must be split between
    // letters instead of running over the edge.
    EXPECT_GE(InkBands(longWord), 2);
    EXPECT_LE(FindInk(longWord).right, 200);
}

TEST_F(TextFixture, BestFitShrinksALongTextAndLeavesAShortOne) {
    auto& text = MakeText("", {200.0f, 100.0f}, 60.0f);
    text.SetBestFit(true, 10.0f);
    // The short text fits at the full size, and best fit never has a reason to shrink it.
    const engine::Bitmap shortText = DrawnAs(text, "Hi");
    EXPECT_FLOAT_EQ(text.DrawnFontSize(), 60.0f);
    const int shortHeight = FindInk(shortText).Height();
    const engine::Bitmap longText = DrawnAs(text, "A much longer sentence that needs several lines");
    EXPECT_LT(text.DrawnFontSize(), 30.0f);
    // 10 is the minimum passed to SetBestFit, so the search may not go below it however long the
    // text is.
    EXPECT_GE(text.DrawnFontSize(), 10.0f);
    const InkBox ink = FindInk(longText);
    EXPECT_GE(ink.top, 0);
    EXPECT_LT(ink.bottom, 100);
    EXPECT_LE(ink.right, 200);
    EXPECT_LT(ink.Height(), 100);
    // DrawnFontSize is only a reported number; the ink height confirms that the short text was
    // really drawn large.
    EXPECT_GT(shortHeight, 30);
}

TEST_F(TextFixture, AlignsInkLeftCentreAndRight) {
    auto& text = MakeText("Fruit", {400.0f, 200.0f}, 40.0f);
    using H = engine::Text::HorizontalAlignment;
    using V = engine::Text::VerticalAlignment;
    text.SetAlignment(H::Left, V::Middle);
    const InkBox left = FindInk(Drawn());
    text.SetAlignment(H::Center, V::Middle);
    const InkBox centre = FindInk(Drawn());
    text.SetAlignment(H::Right, V::Middle);
    const InkBox right = FindInk(Drawn());
    // A few pixels are allowed at each side, because a glyph's ink does not begin exactly at the
    // edge of its advance.
    EXPECT_LE(left.left, 6);
    EXPECT_NEAR(centre.CentreX(), 200.0f, 4.0f);
    EXPECT_GE(right.right, 392);
    // The line box is what gets centred, and the ink does not fill it evenly above and below,
    // hence the wider tolerance of 12.
    EXPECT_NEAR(left.CentreY(), 100.0f, 12.0f);
    text.SetAlignment(H::Center, V::Top);
    const InkBox top = FindInk(Drawn());
    text.SetAlignment(H::Center, V::Bottom);
    const InkBox bottom = FindInk(Drawn());
    EXPECT_LT(top.top, 20);
    EXPECT_GT(bottom.bottom, 180);
    EXPECT_EQ(top.Width(), bottom.Width()) << "alignment moves the ink, it does not change it";
}

TEST_F(TextFixture, CharactersTheFaceLacksComeFromFallbacks) {
    auto& text = MakeText("");
    EXPECT_FALSE(FindInk(DrawnAs(text, "世")).Empty()) << "from Noto Sans CJK JP";
    EXPECT_FALSE(FindInk(DrawnAs(text, "ก")).Empty()) << "from Noto Sans Thai";
    // Nothing in the chain writes Ethiopic: fontconfig finds a face that does, which joins the chain.
    const std::vector<std::string> before = engine::GetFonts().FallbackChain(engine::FontWeight::Bold);
    EXPECT_FALSE(FindInk(DrawnAs(text, "ሰላም")).Empty());
    const std::vector<std::string> after = engine::GetFonts().FallbackChain(engine::FontWeight::Bold);
    // Exactly one face may join, at the end of the chain, so the order of the earlier fallbacks is
    // untouched. `before` has to be read before the Ethiopic text is drawn.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back(), "Noto Sans Ethiopic");
}

TEST_F(TextFixture, UnchangedTextIsNotLaidOutOrDrawnIntoTheAtlasAgain) {
    auto& text = MakeText("Score 1234");
    harness.StepFrames(1);
    engine::FontLibrary& fonts = engine::GetFonts();
    // Read after one frame, so the first layout and the first rendering of the glyphs are already
    // counted.
    const auto layouts = fonts.LayoutCount();
    const auto renders = fonts.Atlas().RenderCount();
    harness.StepFrames(10);
    text.SetValue("Score 1234");
    // A colour change and an equal value must both leave the layout alone; colour is applied when
    // the glyphs are drawn, not stored in them.
    text.SetColor({1, 0, 0, 1});
    harness.StepFrames(2);
    EXPECT_EQ(fonts.LayoutCount(), layouts);
    EXPECT_EQ(fonts.Atlas().RenderCount(), renders);
    // The same digits in another order need a new layout, since the positions change, but no new
    // glyph pictures.
    text.SetValue("Score 4321");
    harness.StepFrames(2);
    EXPECT_EQ(fonts.LayoutCount(), layouts + 1);
    EXPECT_EQ(fonts.Atlas().RenderCount(), renders) << "the same characters, already in the atlas";
    text.SetValue("Score 5");
    harness.StepFrames(1);
    EXPECT_EQ(fonts.Atlas().RenderCount(), renders + 1) << "only the new digit is drawn";
}

TEST_F(TextFixture, ScreenScaleChangesLayOutAgainAtTheNewPixelSize) {
    auto& text = MakeText("Drop", {200.0f, 100.0f}, 40.0f);
    text.SetAlignment(engine::Text::HorizontalAlignment::Center, engine::Text::VerticalAlignment::Middle);
    harness.StepFrames(1);
    // Reads the whole screen, not the element's rectangle, because that rectangle doubles along
    // with the canvas scale further down.
    const InkBox normal = FindInk(engine::GetGraphics().ReadPixels());
    const auto layouts = engine::GetFonts().LayoutCount();
    const auto renders = engine::GetFonts().Atlas().RenderCount();
    // 540 / 270 = 2 pixels per unit, so the 40-unit text needs glyphs of 80 pixels. "Drop" has
    // four different letters, hence four renders.
    canvas->SetReferenceResolution({270.0f, 480.0f});  // two pixels per unit
    harness.StepFrames(1);
    EXPECT_EQ(engine::GetFonts().LayoutCount(), layouts + 1);
    EXPECT_EQ(engine::GetFonts().Atlas().RenderCount(), renders + 4) << "the four letters drawn again at 80 pixels, not scaled up";
    const InkBox twice = FindInk(engine::GetGraphics().ReadPixels());
    EXPECT_NEAR(static_cast<float>(twice.Height()) / static_cast<float>(normal.Height()), 2.0f, 0.1f);
    EXPECT_NEAR(static_cast<float>(twice.Width()) / static_cast<float>(normal.Width()), 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(text.DrawnFontSize(), 40.0f) << "the same size in canvas units";
    harness.StepFrames(3);
    // One layout is enough for the new scale; the frames after it must find nothing left to do.
    EXPECT_EQ(engine::GetFonts().LayoutCount(), layouts + 1);
}

TEST_F(TextFixture, OutlineSurroundsTheGlyphs) {
    auto& text = MakeText("O", {200.0f, 200.0f}, 60.0f);
    text.SetAlignment(engine::Text::HorizontalAlignment::Center, engine::Text::VerticalAlignment::Middle);
    const engine::Bitmap plain = Drawn();
    text.SetOutline({1, 0, 0, 1}, 4.0f);
    const engine::Bitmap outlined = Drawn();
    const InkBox white = FindInk(plain);
    // Red around, white inside.
    int redOutside = 0;
    for (int y = 0; y < outlined.height; ++y) {
        for (int x = 0; x < outlined.width; ++x) {
            const std::uint8_t* pixel = outlined.PixelAt(x, y);
            // Low green separates the red outline from the white glyph, and high red separates it
            // from the black background. Only pixels left or right of the plain letter count, so
            // the outline must really reach beyond it.
            if (pixel[0] > 200 && pixel[1] < 60 && (x < white.left || x > white.right)) ++redOutside;
        }
    }
    EXPECT_GT(redOutside, 20);
    // Three pixels in from the letter's left edge, at half height, lies within the stroke of an O.
    // High green there means white, so the outline was not painted over the glyph.
    const std::uint8_t* centreOfStroke = outlined.PixelAt(white.left + 3, static_cast<int>(white.CentreY()));
    EXPECT_GT(centreOfStroke[1], 200) << "the glyph itself stays white over its outline";
}

TEST_F(TextFixture, PreferredSizeIsTheUnwrappedSize) {
    auto& text = MakeText("Apple Pear", {50.0f, 50.0f}, 40.0f);
    // The box is only 50 wide, yet the result must exceed 150: the size comes from the text and
    // not from the element. No frame has to be stepped first.
    const engine::Vector2 size = text.PreferredSize();
    EXPECT_GT(size.x, 150.0f);
    EXPECT_LT(size.x, 300.0f);
    EXPECT_GT(size.y, 40.0f);
    EXPECT_LT(size.y, 70.0f);
    text.SetValue("Apple Pear Plum");
    EXPECT_GT(text.PreferredSize().x, size.x);
}

TEST_F(TextFixture, ButtonsTintTheirText) {
    auto& text = MakeText("Play", {300.0f, 100.0f}, 40.0f);
    auto& button = text.GetObject().AddComponent<engine::Button>();
    // Set before the first frame, so the only drawing taken already has the disabled look.
    button.SetInteractable(false);
    const engine::Bitmap drawn = Drawn();
    const InkBox ink = FindInk(drawn);
    EXPECT_TRUE(ink.Empty() || Ink(drawn, ink.left, ink.top) < 255) << "a disabled button fades its text";
}

TEST_F(TextFixture, ScriptsSampleLooksRight) {
    // One line per script, for a person to look at: text_scripts.png in the working folder.
    const char* lines[] = {
        "مرحبا بالعالم", "שלום עולם", "नमस्ते दुनिया", "こんにちは世界", "Привет, мир", "خصم 25% على 3 تفاحات", "מחיר: 120 ₪ (Orchard 2)",
        "สวัสดีชาวโลก",
    };
    constexpr int kLines = 8;
    constexpr float kTop = 420.0f;
    // Elements 100 high every 115 units leave 15 between them, so a band read around one line
    // holds no ink of its neighbours. Their centres run from 420 down to 420 - 7 * 115 = -385.
    constexpr float kStep = 115.0f;
    for (int i = 0; i < kLines; ++i) {
        engine::Object& object = harness.Scenes().CreateObject("line", &canvas->GetTransform());
        auto& layout = object.AddComponent<engine::RectTransform>();
        layout.SetSizeDelta({520.0f, 100.0f});
        layout.SetAnchoredPosition({0.0f, kTop - kStep * i});
        auto& text = object.AddComponent<engine::Text>();
        text.SetValue(lines[i]);
        text.SetFontSize(42.0f);
        if (i == 4) text.SetOutline({0.9f, 0.3f, 0.1f, 1.0f}, 3.0f);
    }
    harness.StepFrames(1);
    const engine::Bitmap frame = engine::GetGraphics().ReadPixels();
    ASSERT_TRUE(engine::SavePng(frame, std::filesystem::current_path() / "text_scripts.png"));
    for (int i = 0; i < kLines; ++i) {
        // The screen centre is at y 480, so the first band starts at 480 + 420 - 50 = 850 and the
        // last at 480 - 385 - 50 = 45. Its left edge is 270 - 260 = 10.
        const engine::Bitmap band = engine::GetGraphics().ReadPixels(engine::Rect{10.0f, 480.0f + kTop - kStep * i - 50.0f, 520.0f, 100.0f});
        EXPECT_GT(FindInk(band).Width(), 150) << lines[i];
        EXPECT_EQ(InkBands(band), 1) << lines[i] << " fits one line";
    }
}

TEST_F(TextFixture, PairsAreKernedAsTheFontSays) {
    auto& text = MakeText("", {500.0f, 200.0f}, 100.0f);
    engine::FontFace* face = engine::GetFonts().FaceOf(*engine::GetFonts().Default());
    ASSERT_NE(face, nullptr);
    // At 100 pixels to the em, one hundredth of an em is one pixel, so the font's value can be
    // read directly as pixels.
    const int kern = face->Kerning(100, U'T', U'o');
    EXPECT_LE(kern, -5) << "Noto Sans kerns T and o by 7 hundredths of an em";
    // A pair the font does not kern, used below as the control: "Ho" must come out at the plain
    // advance.
    EXPECT_EQ(face->Kerning(100, U'H', U'o'), 0);
    // Left-aligned, a letter's ink starts at its left side bearing; unkerned, the o would start one
    // advance of the T after it.
    const InkBox t = FindInk(DrawnAs(text, "T"));
    const engine::Bitmap o = InkColumns(DrawnAs(text, "o"));
    const InkBox oAlone = FindInk(DrawnAs(text, "o"));
    // The o's origin lies one advance after the T's, and its ink starts `oAlone.left` later.
    // Subtracting `t.left` measures from the T's ink, where the trimmed picture starts. With an
    // advance of 60 and margins of 5 and 2, that is 63.
    const int unkerned = face->Advance(100, U'T') + oAlone.left - t.left;
    const int drawn = BestOffset(InkColumns(DrawnAs(text, "To")), o);
    // One pixel of tolerance, because the best match is found in whole columns.
    EXPECT_NEAR(drawn, unkerned + kern, 1);
    const int plain = BestOffset(InkColumns(DrawnAs(text, "Ho")), o);
    const InkBox h = FindInk(DrawnAs(text, "H"));
    EXPECT_NEAR(plain, face->Advance(100, U'H') + oAlone.left - h.left, 1);
}

TEST_F(TextFixture, RunsReachingAboveTheAscentSitOnTheBaseline) {
    auto& text = MakeText("", {500.0f, 200.0f});
    // The vowel sign i rises above the face's ascent at some sizes, which makes SDL_ttf's picture
    // of the run taller; the consonant must stay where it is drawn alone.
    for (float size : {16.0f, 20.0f, 24.0f, 30.0f, 36.0f, 44.0f}) {
        text.SetFontSize(size);
        const InkBox ka = FindInk(DrawnAs(text, "क"));
        const InkBox ki = FindInk(DrawnAs(text, "कि"));
        // The bottoms must agree exactly: a taller picture of the run has to grow upwards only, or
        // the consonant would shift as the sign is added.
        EXPECT_EQ(ka.bottom, ki.bottom) << size;
        EXPECT_LE(ki.top, ka.top) << size;
    }
}

TEST_F(TextFixture, TheAtlasStartsOverWhenFullAndTextsLayOutAgain) {
    engine::FontLibrary& fonts = engine::GetFonts();
    engine::FontFace* face = fonts.FaceOf(*fonts.Default());
    ASSERT_NE(face, nullptr);
    // A one-page atlas of 64 pixels holds a handful of 20-pixel glyphs.
    engine::GlyphAtlas small(64, 1);
    engine::AtlasImage image;
    int placed = 0;
    // Stops at the first glyph the atlas refuses. The limits after it show that the page took
    // several letters but filled up before the alphabet ended.
    for (char32_t c = U'A'; c <= U'Z' && small.Glyph(*face, 20, 0, c, image); ++c) ++placed;
    EXPECT_GT(placed, 3);
    EXPECT_LT(placed, 26);
    const auto generation = small.Generation();
    small.Reset();
    // The generation has to change with a reset, as it is the sign that glyph positions handed out
    // earlier no longer hold.
    EXPECT_NE(small.Generation(), generation);
    EXPECT_EQ(small.ImageCount(), 0u);
    // There is room again after the reset, and with a limit of one page the glyph must be on page
    // 0.
    EXPECT_TRUE(small.Glyph(*face, 20, 0, U'Z', image));
    EXPECT_EQ(image.page, 0);

    // The engine's atlas starting over makes a text lay itself out again, and it still draws.
    MakeText("Melon");
    const engine::Bitmap before = Drawn();
    const auto layouts = fonts.LayoutCount();
    fonts.Atlas().Reset();
    const engine::Bitmap after = Drawn();
    EXPECT_EQ(fonts.LayoutCount(), layouts + 1);
    // Exactly 0: glyphs rendered afresh into the emptied atlas must give the same pixels as
    // before.
    EXPECT_EQ(Mismatch(InkColumns(before), InkColumns(after), 0), 0.0);
}

TEST_F(TextFixture, ScaleTweensDrawTheLastLayoutScaledUntilTheScaleSettles) {
    auto& text = MakeText("Pop", {300.0f, 120.0f}, 48.0f);
    text.SetAlignment(engine::Text::HorizontalAlignment::Center, engine::Text::VerticalAlignment::Middle);
    harness.StepFrames(1);
    engine::FontLibrary& fonts = engine::GetFonts();
    const auto layouts = fonts.LayoutCount();
    engine::Transform& transform = text.GetTransform();
    for (float scale : {1.02f, 1.04f, 1.06f, 1.08f, 1.10f}) {
        transform.SetLocalScale({scale, scale, 1.0f});
        harness.StepFrames(1);
    }
    // The first step lays out again (it might be a one-off change); the steps after it, while the
    // scale keeps moving, reuse that layout.
    EXPECT_EQ(fonts.LayoutCount(), layouts + 1);
    // The first frame in which the scale did not change, which is what marks the tween as over and
    // brings the second layout.
    harness.StepFrames(1);
    EXPECT_EQ(fonts.LayoutCount(), layouts + 2) << "settled: crisp again at the new size";
    harness.StepFrames(3);
    EXPECT_EQ(fonts.LayoutCount(), layouts + 2);
    // The drawn size is in the text's own units: the final scale of 1.10 is not part of it, or it
    // would read 52.8.
    EXPECT_NEAR(text.DrawnFontSize(), 48.0f, 0.6f);
}

TEST(TextUnicode, MalformedUtf8BecomesReplacementCharacters) {
    std::vector<char32_t> decoded;
    engine::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\x8E", decoded);
    // One, two, three and four byte sequences in turn. For the second, C3 A9 carries the bits 3
    // and 0x29, and 3 * 64 + 0x29 = 0xE9.
    EXPECT_EQ(decoded, (std::vector<char32_t>{U'a', 0xE9, 0x20AC, 0x1F34E}));
    decoded.clear();
    engine::DecodeUtf8("\xC3(\xE2\x82\xC0\x80z", decoded);
    // Each byte that belongs to no valid sequence becomes one U+FFFD: C3 alone, then E2, 82, C0
    // and 80. The bracket after C3 is kept, so a broken sequence does not swallow the character
    // that follows it.
    EXPECT_EQ(decoded, (std::vector<char32_t>{0xFFFD, U'(', 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, U'z'}));
    std::string encoded;
    for (char32_t c : {U'a', char32_t{0xE9}, char32_t{0x20AC}, char32_t{0x1F34E}}) engine::AppendUtf8(c, encoded);
    EXPECT_EQ(encoded, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\x8E");
}

TEST(TextUnicode, ScriptsAndBreakClasses) {
    EXPECT_EQ(engine::ScriptOf(U'A'), engine::Script::Latin);
    EXPECT_EQ(engine::ScriptOf(0x0628), engine::Script::Arabic);
    // Common characters belong to no single script, so that punctuation and digits can stay in the
    // run of the letters around them.
    EXPECT_EQ(engine::ScriptOf(0x060C), engine::Script::Common) << "the Arabic comma";
    EXPECT_EQ(engine::ScriptOf(0x05D0), engine::Script::Hebrew);
    EXPECT_EQ(engine::ScriptOf(0x0915), engine::Script::Devanagari);
    EXPECT_EQ(engine::ScriptOf(0x4E16), engine::Script::Han);
    EXPECT_EQ(engine::ScriptOf(U'5'), engine::Script::Common);
    EXPECT_TRUE(engine::IsComplex(engine::Script::Arabic));
    EXPECT_TRUE(engine::IsComplex(engine::Script::Thai));
    EXPECT_FALSE(engine::IsComplex(engine::Script::Cyrillic));
    // Han needs no contextual shaping, unlike Arabic and Thai, although it comes from a fallback
    // face too.
    EXPECT_FALSE(engine::IsComplex(engine::Script::Han));
    EXPECT_TRUE(engine::IsCombiningMark(0x0301));
    EXPECT_TRUE(engine::IsCombiningMark(0x093F)) << "the vowel sign i";
    EXPECT_TRUE(engine::JoinsNext(0x094D)) << "the virama";
    EXPECT_TRUE(engine::IsIdeographic(0x3053));
    EXPECT_FALSE(engine::IsIdeographic(U'a'));
    // The ideographic full stop may not begin a line, and the opening corner bracket on the next
    // line may not end one.
    EXPECT_TRUE(engine::NoBreakBefore(0x3002));
    EXPECT_TRUE(engine::NoBreakAfter(0x300C));
    EXPECT_TRUE(engine::IsBreakingSpace(U' '));
    // The no-break space counts as a space but not as a place to wrap, so the two functions must
    // disagree about it.
    EXPECT_FALSE(engine::IsBreakingSpace(0x00A0));
    EXPECT_TRUE(engine::IsSpace(0x00A0));
}

TEST(TextBidi, LevelsAndVisualOrder) {
    engine::Bidi bidi;
    std::vector<char32_t> text;
    engine::DecodeUtf8("abc אבג 12", text);
    // One level for each code point, so the vector must be as long as the text: 10 here and 7 for
    // the second string.
    std::vector<std::uint8_t> levels(text.size());
    EXPECT_EQ(bidi.ResolveLevels(text, levels), 0) << "the first strong character is Latin";
    EXPECT_EQ(levels[0], 0);
    // Index 4 is the first Hebrew letter. Odd levels run right to left and even ones left to
    // right.
    EXPECT_EQ(levels[4], 1);
    text.clear();
    engine::DecodeUtf8("אבג abc", text);
    levels.resize(text.size());
    EXPECT_EQ(bidi.ResolveLevels(text, levels), 1);
    EXPECT_EQ(levels[0], 1);
    // Latin inside a right-to-left paragraph takes the next even level above 1, which is 2, so it
    // still reads left to right.
    EXPECT_EQ(levels[4], 2);
    EXPECT_EQ(engine::Bidi::Mirror(U'('), U')');
    EXPECT_EQ(engine::Bidi::Mirror(U'a'), U'a');
    std::vector<int> order;
    const std::vector<std::uint8_t> runs{0, 1, 1, 2, 2, 1, 0};
    engine::Bidi::VisualOrder(runs, order);
    // Runs are reversed from the highest level down. Level 2 swaps 3 and 4, giving 0 1 2 4 3 5 6;
    // then everything at level 1 or above, places 1 to 5, is reversed, giving 0 5 3 4 2 1 6.
    EXPECT_EQ(order, (std::vector<int>{0, 5, 3, 4, 2, 1, 6}));
}
