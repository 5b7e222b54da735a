/*
 * Turns UTF-8 text into positioned quads that refer to atlas pages. `Itemize` decodes the text and
 * cuts it into pieces, each with one face, bidi level and script; the pieces are then measured at
 * a pixel size, gathered into lines by `BreakLines`, and turned into quads by `Place`. The steps
 * hand their results on through member buffers that the next text overwrites, so they must run in
 * that order for one text at a time. `Layout` may repeat measuring and breaking to find a size
 * that fits, while `Measure` stops before anything is drawn.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// A tab is as wide as four blanks wherever it stands; there are no tab stops.
constexpr int kTabSpaces = 4;

bool EndsParagraph(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x2029; }

bool IsStrong(Script script) { return script != Script::Common && script != Script::Inherited; }

bool IsVariationSelector(char32_t c) { return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF); }

}  // namespace

std::string_view TextLayout::Utf8Of(const Piece& piece) {
    // The returned view refers to this shared buffer and holds until the next call.
    utf8_.clear();
    for (int i = piece.start; i < piece.end; ++i) AppendUtf8(text_[i], utf8_);
    return utf8_;
}

void TextLayout::Itemize(std::string_view text, const Font& font) {
    text_.clear();
    DecodeUtf8(text, text_);
    const int count = static_cast<int>(text_.size());

    // Bidi levels, one paragraph at a time.
    levels_.assign(text_.size(), 0);
    // Running while `start` equals `count` gives empty text, or the empty paragraph after a final
    // line end, a pass of its own. The separators themselves keep level 0.
    for (int start = 0; start <= count;) {
        int end = start;
        while (end < count && !EndsParagraph(text_[end])) ++end;
        bidi_.ResolveLevels(std::span<const char32_t>(text_.data() + start, end - start), std::span<std::uint8_t>(levels_.data() + start, end - start));
        start = end + 1;
    }

    // Punctuation, digits, blanks and marks take the script before them (or, at the start of a
    // paragraph, the one after them).
    scripts_.assign(text_.size(), Script::Common);
    // Two passes: forward copies the last strong script onto neutral characters, backward fills
    // those still without one. In "(a1" the digit becomes Latin in the first pass and the bracket
    // in the second. Both start afresh at a paragraph end, and a paragraph with no strong
    // character stays `Common`.
    Script last = Script::Common;
    for (int i = 0; i < count; ++i) {
        if (EndsParagraph(text_[i])) last = Script::Common;
        const Script own = ScriptOf(text_[i]);
        if (IsStrong(own)) last = own;
        scripts_[i] = IsStrong(own) ? own : last;
    }
    Script next = Script::Common;
    for (int i = count - 1; i >= 0; --i) {
        if (EndsParagraph(text_[i])) next = Script::Common;
        if (IsStrong(ScriptOf(text_[i]))) next = scripts_[i];
        if (scripts_[i] == Script::Common) scripts_[i] = next;
    }

    pieces_.clear();
    FontFace* previousFace = nullptr;
    for (int i = 0; i < count; ++i) {
        const char32_t c = text_[i];
        Piece* before = pieces_.empty() ? nullptr : &pieces_.back();
        // True when the last piece is drawable and ends right here. A dropped character in between
        // leaves a gap, so a mark after it does not join that piece.
        const bool continues = before != nullptr && before->end == i && (before->kind == Kind::Glyph || before->kind == Kind::Cluster);
        if (EndsParagraph(c)) {
            // A CR before an LF is passed over, so the pair makes one line break.
            if (c == U'\r' && i + 1 < count && text_[i + 1] == U'\n') continue;
            pieces_.push_back({i, i + 1, nullptr, Kind::LineBreak, 0, Script::Common, false, c});
            previousFace = nullptr;
            continue;
        }
        // Marks, joiners and variation selectors belong to the character before them, and the
        // character turns into a cluster shaped whole.
        if ((IsCombiningMark(c) || IsJoinControl(c) || IsVariationSelector(c)) && continues) {
            before->kind = Kind::Cluster;
            before->end = i + 1;
            continue;
        }
        if (IsIgnorable(c)) {
            // A zero-width space draws nothing, but it leaves its permission to break on the piece
            // before it.
            if (c == 0x200B && before != nullptr) before->breakAfter = true;
            continue;
        }
        const Script own = ScriptOf(c);
        const Script script = scripts_[i];
        const std::uint8_t level = levels_[i];
        // Neutral characters stay in the face of the text around them when it has them, so a run
        // of Arabic keeps its own spaces and punctuation.
        FontFace* face = (!IsStrong(own) && previousFace != nullptr && previousFace->Provides(c)) ? previousFace : fonts_.FaceFor(font, c);
        // With no face at all the character is left out of the text.
        if (face == nullptr) continue;
        previousFace = face;
        if (IsSpace(c)) {
            pieces_.push_back({i, i + 1, face, Kind::Space, level, script, IsBreakingSpace(c), c});
            continue;
        }
        // Neighbours in a complex script gather into one cluster, because their shapes depend on
        // each other. A change of face, level or script, or a gap, starts a new one, since a
        // cluster is shaped with a single value of each.
        if (IsComplex(script)) {
            if (before != nullptr && before->kind == Kind::Cluster && before->end == i && before->face == face && before->level == level &&
                before->script == script) {
                before->end = i + 1;
            } else {
                pieces_.push_back({i, i + 1, face, Kind::Cluster, level, script, false, c});
            }
            continue;
        }
        // In right-to-left text a lone character such as "(" is drawn as its mirror image.
        // Clusters keep their characters and pass their direction to the shaping.
        pieces_.push_back({i, i + 1, face, Kind::Glyph, level, script, false, level % 2 == 1 ? Bidi::Mirror(c) : c});
    }

    // Lines may also break between ideographs (not before closing punctuation or small kana, nor
    // after an opening bracket) and after a hyphen inside a word.
    for (std::size_t k = 0; k + 1 < pieces_.size(); ++k) {
        Piece& a = pieces_[k];
        const Piece& b = pieces_[k + 1];
        if (a.kind == Kind::Space || a.kind == Kind::LineBreak || b.kind == Kind::Space || b.kind == Kind::LineBreak) continue;
        const char32_t lastOfA = text_[a.end - 1];
        const char32_t firstOfB = text_[b.start];
        if ((IsIdeographic(lastOfA) || IsIdeographic(firstOfB)) && !NoBreakAfter(lastOfA) && !NoBreakBefore(firstOfB)) a.breakAfter = true;
        // The piece before the hyphen must not be blank: "well-known" may break after its hyphen,
        // while the minus of "-5" at the start of a word stays with its digit.
        if ((lastOfA == U'-' || lastOfA == 0x2010) && k > 0 && pieces_[k - 1].kind != Kind::Space && pieces_[k - 1].kind != Kind::LineBreak) {
            a.breakAfter = true;
        }
    }
}

int TextLayout::MeasurePiece(Piece& piece, int pixelSize, const Piece* before) {
    // Kerning is kept apart from the advance so that it can be left out where the piece starts a
    // line. It is cleared first because pieces are measured again for each size tried.
    piece.kern = 0;
    switch (piece.kind) {
        case Kind::Glyph:
            piece.advance = piece.face->Advance(pixelSize, piece.shown);
            // Kerning applies between two single characters that touch in the text, share a face
            // and both run left to right.
            if (before != nullptr && before->kind == Kind::Glyph && before->end == piece.start && before->face == piece.face &&
                before->level % 2 == 0 && piece.level % 2 == 0 && IsKernable(before->shown) && IsKernable(piece.shown)) {
                piece.kern = piece.face->Kerning(pixelSize, before->shown, piece.shown);
            }
            break;
        case Kind::Cluster:
            piece.advance = piece.face->ShapedAdvance(pixelSize, Utf8Of(piece), piece.level % 2 == 1, piece.script);
            break;
        case Kind::Space:
            piece.advance = piece.shown == U'\t' ? kTabSpaces * piece.face->Advance(pixelSize, U' ') : piece.face->Advance(pixelSize, piece.shown);
            break;
        case Kind::LineBreak: piece.advance = 0; break;
    }
    return piece.advance;
}

void TextLayout::MeasurePieces(int pixelSize) {
    for (std::size_t k = 0; k < pieces_.size(); ++k) MeasurePiece(pieces_[k], pixelSize, k > 0 ? &pieces_[k - 1] : nullptr);
}

int TextLayout::WidthOf(int first, int last) const {
    int width = 0;
    // The first piece's kerning refers to a piece outside the range and is left out. Advances 10
    // and 9 with a kern of -1 on the second give 18.
    for (int k = first; k < last; ++k) width += pieces_[k].advance + (k > first ? pieces_[k].kern : 0);
    return width;
}

void TextLayout::EndLine(int first, int last) {
    while (last > first && pieces_[last - 1].kind == Kind::Space) --last;
    // Blanks at the end have been cut off, so they neither widen the line nor shift centred or
    // right-aligned text. A line of blanks alone remains as an empty line.
    lines_.push_back({first, last, WidthOf(first, last)});
}

bool TextLayout::SplitCluster(int index, int pixelSize, float maxWidth) {
    // A cluster wider than a whole line (a long word of a script shaped whole) breaks between
    // characters: never before a mark nor after a virama or joiner. The longest prefix that fits
    // stays, the rest becomes a piece of its own.
    const Piece piece = pieces_[index];
    int chosen = -1;
    for (int cut = piece.start + 1; cut < piece.end; ++cut) {
        if (IsCombiningMark(text_[cut]) || IsJoinControl(text_[cut]) || IsVariationSelector(text_[cut]) || JoinsNext(text_[cut - 1])) continue;
        Piece head = piece;
        head.end = cut;
        // The first permitted cut is taken without measuring it, so the head has at least one unit
        // even when that unit is too wide, and line breaking moves forward.
        if (chosen >= 0 && MeasurePiece(head, pixelSize, nullptr) > maxWidth) break;
        chosen = cut;
    }
    if (chosen < 0) return false;
    Piece head = piece;
    head.end = chosen;
    // A break allowed after the whole cluster now belongs after the tail, which keeps the flag.
    head.breakAfter = false;
    Piece tail = piece;
    tail.start = chosen;
    // Both parts still carry the advance of the whole cluster and need their own.
    MeasurePiece(head, pixelSize, nullptr);
    MeasurePiece(tail, pixelSize, nullptr);
    pieces_[index] = head;
    pieces_.insert(pieces_.begin() + index + 1, tail);
    return true;
}

TextLayout::Block TextLayout::BreakLines(const Font& font, int pixelSize, float maxWidth, float lineSpacing) {
    lines_.clear();
    Block block;
    // A negative width means no wrapping; zero is a real limit, under which each line takes as
    // little as it can.
    const bool wrap = maxWidth >= 0.0f;
    int lineStart = 0;
    int width = 0;
    int lastBreak = -1;
    for (int i = 0; i < static_cast<int>(pieces_.size());) {
        Piece& piece = pieces_[i];
        if (piece.kind == Kind::LineBreak) {
            EndLine(lineStart, i);
            lineStart = i + 1;
            width = 0;
            lastBreak = -1;
            ++i;
            continue;
        }
        const int added = piece.advance + (i > lineStart ? piece.kern : 0);
        // Blanks do not trigger a break; they may hang past the edge, and `EndLine` cuts them off.
        if (wrap && piece.kind != Kind::Space && static_cast<float>(width + added) > maxWidth) {
            if (i > lineStart && lastBreak >= lineStart) {
                // Back to the last place a line may end; the pieces after it start the next line.
                EndLine(lineStart, lastBreak + 1);
                lineStart = lastBreak + 1;
                lastBreak = -1;
                // The piece at `i` is not counted here, as the loop looks at it again on the new
                // line. With advances of 10 and a limit of 50, "aaa bbb" overflows at the second
                // b: the first line is "aaa", 30 wide, and the next begins with one b, 10 wide.
                width = WidthOf(lineStart, i);
                continue;
            }
            if (i > lineStart) {
                // A word longer than the line breaks between its characters.
                EndLine(lineStart, i);
                // Marks that a word had to be cut, which `Layout` takes as not fitting.
                block.forced = true;
                lineStart = i;
                width = 0;
                continue;
            }
            // The split may move the pieces, so `piece` must not be used afterwards; `continue`
            // fetches the head again at the same index.
            if (piece.kind == Kind::Cluster && SplitCluster(i, pixelSize, maxWidth)) {
                block.forced = true;
                continue;
            }
            // What cannot be cut further is placed even though it is too wide; otherwise the loop
            // would not advance.
            block.forced = true;
        }
        width += added;
        if (piece.breakAfter) lastBreak = i;
        ++i;
    }
    // The last line is added even when empty, so empty text has one line and a final line break
    // opens another.
    EndLine(lineStart, static_cast<int>(pieces_.size()));

    // The metrics come from the font's own face, so fallback faces in the text do not change the
    // line height.
    const FaceMetrics metrics = fonts_.FaceOf(font)->Metrics(pixelSize);
    block.ascent = metrics.ascent;
    block.lineHeight = std::max(1, static_cast<int>(std::lround(metrics.lineSkip * lineSpacing)));
    block.height = lines_.empty() ? 0 : metrics.ascent + metrics.descent + (static_cast<int>(lines_.size()) - 1) * block.lineHeight;
    for (const Line& line : lines_) block.width = std::max(block.width, line.width);
    return block;
}

bool TextLayout::Place(const TextSettings& settings, int pixelSize, Vector2 box, const Block& block, TextLayoutResult& out) {
    GlyphAtlas& atlas = fonts_.Atlas();
    out.glyphs.clear();
    out.outlines.clear();
    // Heights run upwards from the bottom of the box. A block 85 high with ascent 20, aligned to
    // the bottom, has its first baseline at 65; two lines of 30 further down the last is at 5,
    // just the descent. Rounding keeps baselines on whole pixels.
    int firstBaseline = 0;
    switch (settings.vertical) {
        case TextVerticalAlignment::Top: firstBaseline = static_cast<int>(std::lround(box.y)) - block.ascent; break;
        case TextVerticalAlignment::Middle: firstBaseline = static_cast<int>(std::lround((box.y + block.height) * 0.5f)) - block.ascent; break;
        case TextVerticalAlignment::Bottom: firstBaseline = block.height - block.ascent; break;
    }
    // The atlas region is measured from the page's top-left, while the target is given by its
    // lower-left corner with y upwards. Baseline 5, top 12 and height 15 put that corner at 2.
    const auto quad = [](const AtlasImage& image, int pen, int baseline) {
        return GlyphQuad{image.page,
                         {static_cast<float>(image.x), static_cast<float>(image.y), static_cast<float>(image.width), static_cast<float>(image.height)},
                         {static_cast<float>(pen + image.left), static_cast<float>(baseline + image.top - image.height), static_cast<float>(image.width),
                          static_cast<float>(image.height)}};
    };
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        const int baseline = firstBaseline - static_cast<int>(l) * block.lineHeight;
        int pen = 0;
        switch (settings.horizontal) {
            case TextAlignment::Left: break;
            case TextAlignment::Center: pen = static_cast<int>(std::lround((box.x - static_cast<float>(line.width)) * 0.5f)); break;
            case TextAlignment::Right: pen = static_cast<int>(std::lround(box.x)) - line.width; break;
        }
        lineLevels_.clear();
        for (int k = line.first; k < line.last; ++k) lineLevels_.push_back(pieces_[k].level);
        // Yields positions within the line from left to right: levels 0, 0, 1, 1 give 0, 1, 3, 2.
        // It needs the finished line, so it comes after breaking.
        Bidi::VisualOrder(lineLevels_, order_);
        // With -2 no index can follow it, so the first piece drawn on a line gets no kerning.
        int previous = -2;
        for (int position : order_) {
            const int k = line.first + position;
            Piece& piece = pieces_[k];
            // Kerning holds between a character and the one before it, when they stay in order.
            if (k == previous + 1) pen += piece.kern;
            AtlasImage image;
            if (piece.kind == Kind::Glyph || piece.kind == Kind::Cluster) {
                const bool rightToLeft = piece.level % 2 == 1;
                const auto fetch = [&](int outline, AtlasImage& into) {
                    return piece.kind == Kind::Glyph ? atlas.Glyph(*piece.face, pixelSize, outline, piece.shown, into)
                                                     : atlas.Cluster(*piece.face, pixelSize, outline, Utf8Of(piece), rightToLeft, piece.script, into);
                };
                // Gives up as soon as the atlas has no room, leaving `out` partly filled; `Layout`
                // then starts over or clears it.
                if (!fetch(0, image)) return false;
                if (image.page >= 0) out.glyphs.push_back(quad(image, pen, baseline));
                if (settings.outline > 0) {
                    if (!fetch(settings.outline, image)) return false;
                    // The outline is a picture of its own, placed from the same pen position, and
                    // goes in a separate list.
                    if (image.page >= 0) out.outlines.push_back(quad(image, pen, baseline));
                }
            }
            pen += piece.advance;
            previous = k;
        }
    }
    return true;
}

void TextLayout::Layout(std::string_view text, const Font& font, const TextSettings& settings, Vector2 box, TextLayoutResult& out) {
    fonts_.CountLayout();
    Itemize(text, font);
    // A negative box width is raised to 0, since a negative value would switch wrapping off.
    const float maxWidth = settings.wrap ? std::max(0.0f, box.x) : -1.0f;
    const auto fits = [&](const Block& block) {
        // Half a pixel of tolerance lets whole-pixel text 100 wide fit a box of 99.6.
        return static_cast<float>(block.height) <= box.y + 0.5f && static_cast<float>(block.width) <= box.x + 0.5f && !block.forced;
    };
    const auto trial = [&](int size) {
        MeasurePieces(size);
        return BreakLines(font, size, maxWidth, settings.lineSpacing);
    };

    int size = std::max(1, settings.pixelSize);
    Block block = trial(size);
    if (settings.bestFit && !fits(block)) {
        // The largest size that fits, by halving the range between the smallest and the largest.
        int low = std::clamp(settings.minimumPixelSize, 1, size);
        int high = size - 1;
        // Stands if nothing fits, so the text then gets the smallest size and `out.fits` turns out
        // false.
        int best = low;
        while (low <= high) {
            // For sizes 10 to 39 the first try is 24; if it fits, 25 to 39 remain, else 10 to 23.
            // This relies on smaller sizes fitting whenever a larger one does.
            const int middle = (low + high) / 2;
            if (fits(trial(middle))) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        size = best;
        // The last size tried need not be the best one, and `Place` reads the pieces and lines of
        // the latest trial, so they are made again.
        block = trial(size);
    }

    out.pixelSize = size;
    out.lineCount = static_cast<int>(lines_.size());
    out.size = {static_cast<float>(block.width), static_cast<float>(block.height)};
    out.fits = fits(block);
    GlyphAtlas& atlas = fonts_.Atlas();
    if (!Place(settings, size, box, block, out)) {
        // The atlas is full: it starts over, and this text is the first in it.
        atlas.Reset();
        // The second try begins with an empty list of quads, because those from before the reset
        // point at forgotten places. If it fails too, the text has no quads but keeps its measured
        // size.
        if (!Place(settings, size, box, block, out)) {
            out.glyphs.clear();
            out.outlines.clear();
        }
    }
    // Read after a possible reset, so the result carries the generation its quads belong to.
    out.atlasGeneration = atlas.Generation();
}

Vector2 TextLayout::Measure(std::string_view text, const Font& font, int pixelSize, float lineSpacing) {
    Itemize(text, font);
    MeasurePieces(std::max(1, pixelSize));
    // No wrapping here: the width is that of the longest line between the text's own line breaks.
    const Block block = BreakLines(font, std::max(1, pixelSize), -1.0f, lineSpacing);
    return {static_cast<float>(block.width), static_cast<float>(block.height)};
}

}  // namespace engine
