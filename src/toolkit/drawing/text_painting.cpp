// How the painter draws text: all shadows, then all outlines, then the letters, so that none covers its neighbour.
#include "toolkit/drawing/painter.h"
#include "toolkit/drawing/pictures.h"
#include "toolkit/text/text_layout.h"

namespace quindle::ui {
namespace {

// In ems.
constexpr float kUnderlineDrop = 0.26f;
constexpr float kUnderlineThickness = 0.08f;

// Sizes that differ by less than a step share their glyphs.
float Stepped(float pixels) {
    // Steps are quarter pixels: 20.1 becomes 20, and 20.2 becomes 20.25.
    return std::round(pixels * 4) / 4;
}

}  // namespace

void Text::Paint(Painter& painter) {
    painter.DrawText(*this);
}

void Painter::DrawText(const Text& text) {
    const TextLook& look = text.look();
    const TextLayout& layout = text.Layout();
    const float outline = look.outline.size * layout.scale;
    // The shadow is drawn with the outline's width, so that it is the shadow of the outlined
    // letter.
    if (look.shadow.size > 0) DrawGlyphs(text, outline, {0, look.shadow.size * layout.scale}, look.shadow.color);
    if (outline > 0) DrawGlyphs(text, outline, {}, look.outline.color);
    DrawGlyphs(text, 0, {}, std::nullopt);

    for (const auto& [piece, pen] : layout.pieces) {
        if (!piece->art) continue;
        const float em = piece->style.fontSize * layout.scale;
        const Vec2 size(em * kInlineArtSize);
        // Puts the art's centre half a capital's height above the baseline, level with the middle
        // of the capitals.
        DrawArt({piece->art}, {pen - Vec2(0, (size.y + kCapHeight * em) / 2), size}, size);
    }
}

void Painter::DrawGlyphs(const Text& text, float outline, Vec2 shift, std::optional<Color> color) {
    const TextLook& look = text.look();
    const TextLayout& layout = text.Layout();
    const float density = Density();
    for (const auto& [piece, pen] : layout.pieces) {
        if (!piece->font) continue;
        const float em = piece->style.fontSize * layout.scale;
        // The colour of a shadow or outline pass wins over the piece's own; with neither, the
        // look's gradient applies.
        const std::optional<Color> flat = color ? color : piece->style.color;
        const auto colorsOf = [&](const Rect& rect) {
            const auto at = [&](float y) {
                // Measured from the baseline, where it is the bottom colour, up to the height of a
                // capital, where it is the top one. Tall and short glyphs thus show the same
                // colour at the same height.
                return Lerp(look.color.bottom, look.color.top, (pen.y - y) / (kCapHeight * em));
            };
            return flat ? Gradient{*flat, *flat} : Gradient{at(rect.position.y), at(rect.end().y)};
        };

        const AtlasSprite& sprite =
            GlyphSprite(*piece->font, piece->glyph, Stepped(em * density), look.weight, Stepped(outline * density));
        // The shift is rounded apart from the pen, so the shadow keeps the same whole number of
        // pixels from each letter. At density 2, a shift of 0.3 is 0.6 pixels, becomes 1, and ends
        // as 0.5 units.
        const Vec2 origin = Snapped(pen + piece->offset * layout.scale) + glm::round(shift * density) / density;
        const Rect rect{origin + sprite.corner / density, sprite.size / density};
        DrawQuad(sprite, rect, colorsOf(rect));

        if (!piece->style.underlined) continue;
        const Vec2 start = pen + shift + Vec2(0, kUnderlineDrop * em);
        // The line is at least one pixel thick, or small text could lose it. It spans the piece's
        // advance rather than its picture, so it also runs under pieces whose glyph is empty.
        const Vec2 end = start + Vec2(piece->advance * layout.scale, std::max(kUnderlineThickness * em, 1 / density));
        const Rect line = Rect::Between(Snapped(start - outline / 2), Snapped(end + outline / 2));
        DrawQuad(Atlas::inst().White(), line, colorsOf(line));
    }
}

}  // namespace quindle::ui
