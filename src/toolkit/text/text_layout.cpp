/*
 * Cuts spans into a flat list of pieces, then finds the line breaks and the scale at which they
 * fit a box. ShapeSpans carries the previous letter from span to span, so a break can be judged
 * where two styles meet. FitText breaks, measures and shrinks in a loop, evens out the lines that
 * fitted, and only then places each piece. Fitting does not change the pieces, so the same list
 * can be fitted again to another box.
 */
#include "toolkit/text/text_layout.h"

#include "toolkit/package.h"

namespace quindle::ui {
namespace {

constexpr float kLineGap = 0.2f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestScale = 0.05f;
constexpr float kSlack = 0.01f;
constexpr float kNarrowingStep = 0.95f;
// The zero-width space.
constexpr char32_t kWordEnd = U'\u200b';

bool IsIdeographic(char32_t letter) {
    return (letter >= 0x2e80 && letter <= 0x9fff) || (letter >= 0xff00 && letter <= 0xffef);
}

// Scripts without spaces break between any two ideographs, unless the text marks the ends of its words.
bool MayBreakBetween(char32_t before, char32_t after, bool marksWords) {
    // This test comes before the others, so not even a space or a word mark allows a break before
    // a closing sign. The space is in the list too, which keeps a run of spaces on the line that
    // it ends.
    constexpr std::u32string_view kNeverFirst = U" ,.!?:%)、。，！？：）」ーっゃゅょッャュョ";
    if (kNeverFirst.find(after) != kNeverFirst.npos || before == U'（' || before == U'「') return false;
    if (before == U' ' || before == kWordEnd) return true;
    return !marksWords && (IsIdeographic(before) || IsIdeographic(after));
}

bool IsCombining(char32_t letter) {
    return letter >= 0x0300 && letter <= 0x036f;
}

void ShapeSpan(const Span& span, float weight, char32_t& previous, std::vector<Piece>& pieces) {
    std::u32string_view rest = span.letters;
    const bool marksWords = rest.find(kWordEnd) != rest.npos;
    while (!rest.empty()) {
        if (rest.front() == U'\n') {
            pieces.push_back({.style = span.style, .isSpace = true, .endsLine = true});
            rest.remove_prefix(1);
            continue;
        }
        // The mark yields no piece. It lives on only in `previous`, where it lets the next letter
        // start a line.
        if (rest.front() == kWordEnd) {
            previous = kWordEnd;
            rest.remove_prefix(1);
            continue;
        }
        Font& font = Font::For(rest.front());
        size_t length = 1;
        // A combining mark stays in the run of its base letter whatever font it would get alone,
        // so that the two are shaped together.
        while (length < rest.size() && rest[length] != U'\n' && rest[length] != kWordEnd &&
               (IsCombining(rest[length]) || &Font::For(rest[length]) == &font)) {
            ++length;
        }
        size_t lastLetter = length;
        for (const ShapedGlyph& glyph : font.Shape(rest.substr(0, length))) {
            const char32_t letter = rest[glyph.letter];
            // `lastLetter` starts at `length`, an index no glyph has, so the first glyph counts as
            // a start. Later glyphs of the same letter do not, and no line can begin inside a
            // cluster.
            const bool startsCluster = std::exchange(lastLetter, glyph.letter) != glyph.letter;
            const float advance = glyph.advance > 0 ? glyph.advance + font.fattening() * weight : 0;
            pieces.push_back({&font, glyph.id, nullptr, span.style, advance * span.style.fontSize,
                              glyph.offset * span.style.fontSize, letter == U' ', false,
                              startsCluster && MayBreakBetween(previous, letter, marksWords)});
            previous = letter;
        }
        rest.remove_prefix(length);
    }
}

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float height = 0;
};

Line Measure(const std::vector<Piece>& pieces, size_t begin, size_t end) {
    // The range must not be empty. Starting from the first piece's size gives a blank line its
    // height, although its only piece is trimmed below.
    Line line{begin, end, 0, pieces[begin].style.fontSize};
    while (line.end > begin && pieces[line.end - 1].isSpace) --line.end;
    for (size_t i = begin; i < line.end; ++i) {
        line.width += pieces[i].advance;
        line.height = std::max(line.height, pieces[i].style.fontSize);
    }
    return line;
}

// A word that is too long stays whole, and makes its line too wide.
std::vector<Line> BreakLines(const std::vector<Piece>& pieces, float room) {
    std::vector<Line> lines;
    size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].mayStartLine) lastBreak = i;
        width += pieces[i].advance;
        // A space may hang over the edge, as Measure trims it. With five pieces "ab cd" of width 4
        // and room for 14, the c brings 16, so the line ends before it and measures 8.
        const bool overflows = width > room && !pieces[i].isSpace && lastBreak > begin;
        if (!overflows && !pieces[i].endsLine) continue;
        const size_t end = overflows ? lastBreak : i + 1;
        lines.push_back(Measure(pieces, std::exchange(begin, end), end));
        // Goes back to the break, because the pieces after it were counted for the old line and
        // belong to the new one.
        i = end - 1;
        width = 0;
    }
    if (begin < pieces.size()) lines.push_back(Measure(pieces, begin, pieces.size()));
    return lines;
}

// Narrows the lines for as long as no more are needed, so that the last one is not left with a single word.
void Balance(const std::vector<Piece>& pieces, std::vector<Line>& lines) {
    while (lines.size() > 1) {
        const float room = std::ranges::max(lines, {}, &Line::width).width * kNarrowingStep;
        std::vector<Line> narrower = BreakLines(pieces, room);
        // Each round accepted makes the widest line at least 5% narrower, so the loop ends. A word
        // too long for the new room also ends it.
        if (narrower.size() > lines.size() || std::ranges::max(narrower, {}, &Line::width).width >= room) return;
        lines = std::move(narrower);
    }
}

Vec2 SizeOf(const std::vector<Line>& lines, const TextLook& look) {
    // Starts one gap below zero, as the last line has none after it: two lines of size 20 give -4
    // + 24 + 24 = 44.
    Vec2 size(0, -kLineGap * look.fontSize);
    for (const Line& line : lines)
        size = {std::max(size.x, line.width), size.y + line.height + kLineGap * look.fontSize};
    return {size.x + 2 * look.outline.size, size.y};
}

}  // namespace

std::vector<Piece> ShapeSpans(const std::vector<Span>& spans, float weight, const Package& package) {
    std::vector<Piece> pieces;
    char32_t previous = 0;
    for (const Span& span : spans) {
        ShapeSpan(span, weight, previous, pieces);
        if (span.art.empty()) continue;
        pieces.push_back({.art = package.FindArt(span.art),
                          .style = span.style,
                          .advance = span.style.fontSize * kInlineArtSize,
                          .mayStartLine = std::exchange(previous, U'*') == U' '});
    }
    return pieces;
}

TextLayout FitText(const std::vector<Piece>& pieces, const TextLook& look, Vec2 box) {
    TextLayout layout;
    if (pieces.empty()) return layout;
    std::vector<Line> lines;
    for (;; layout.scale *= kShrinkStep) {
        // The pieces keep their size and the room grows instead: at scale 0.5 a box of 100 has
        // room for 200, less the outline. Lines are therefore broken anew at each scale. Without
        // wrapping only line breaks in the text count.
        lines = BreakLines(pieces, look.wraps ? (box.x + kSlack) / layout.scale - 2 * look.outline.size : INFINITY);
        layout.size = SizeOf(lines, look) * layout.scale;
        const bool fits = layout.size.x <= box.x + kSlack && layout.size.y <= box.y + kSlack;
        // Text that still does not fit below the smallest scale is laid out anyway and sticks out
        // of the box.
        if (fits || layout.scale < kSmallestScale) break;
    }

    Balance(pieces, lines);
    layout.size = SizeOf(lines, look) * layout.scale;
    layout.lineCount = static_cast<int>(lines.size());
    float top = (box.y - layout.size.y) * look.align.y;
    for (const Line& line : lines) {
        const float margin = look.outline.size * layout.scale;
        // Puts the capitals in the middle of the line: at height 20 the baseline is 17 down, and
        // capitals of 14 leave 3 above and 3 below.
        Vec2 pen(margin + (box.x - 2 * margin - line.width * layout.scale) * look.align.x,
                 top + line.height * layout.scale * (1 + kCapHeight) / 2);
        for (size_t i = line.begin; i < line.end; ++i) {
            layout.pieces.push_back({&pieces[i], pen});
            pen.x += pieces[i].advance * layout.scale;
        }
        top += (line.height + kLineGap * look.fontSize) * layout.scale;
    }
    return layout;
}

}  // namespace quindle::ui
