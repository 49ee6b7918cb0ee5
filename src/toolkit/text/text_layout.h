// Shapes spans into glyphs once, and breaks them into the lines that fit a box. Nothing here rasterises.
#pragma once

#include "toolkit/text.h"
#include "toolkit/text/font.h"
#include "toolkit/text/rich_spans.h"

namespace quindle::ui {

// A glyph, a picture or a line break, in layout units before any shrinking.
struct Piece {
    Font* font = nullptr;
    std::uint32_t glyph = 0;
    std::shared_ptr<const Art> art;
    SpanStyle style;
    float advance = 0;
    Vec2 offset;
    bool isSpace = false;
    bool endsLine = false;
    bool mayStartLine = false;
};

struct TextLayout {
    struct Placed {
        const Piece* piece;
        // On the baseline, in the box.
        Vec2 pen;
    };

    std::vector<Placed> pieces;
    // Below 1 when the text had to shrink.
    float scale = 1;
    int lineCount = 0;
    // What the lines and their outline cover.
    Vec2 size;
};

// Capitals are this many ems high, and a picture in a line this many.
inline constexpr float kCapHeight = 0.7f;
inline constexpr float kInlineArtSize = 1.25f;

std::vector<Piece> ShapeSpans(const std::vector<Span>& spans, float weight, const Package& package);
// The result points into the pieces.
TextLayout FitText(const std::vector<Piece>& pieces, const TextLook& look, Vec2 box);

}  // namespace quindle::ui
