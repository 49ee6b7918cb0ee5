// Makes the atlas's pictures: art, painted boxes and glyphs. A density is pixels to a layout unit.
#pragma once

#include "toolkit/drawing/atlas.h"
#include "toolkit/graphic.h"
#include "toolkit/text/font.h"

namespace quindle::ui {

// `scale` is pixels to a unit of the art.
const AtlasSprite& ArtSprite(const Art& art, float scale);

// A box is as narrow as its corners allow, and is drawn by stretching its middle.
struct BoxSprite {
    AtlasSprite sprite;
    // In pixels: what the shadow adds on every side, and the margins that must not stretch.
    float padding = 0;
    Vec4 slice;
};
BoxSprite MakeBoxSprite(const BoxLook& look, Vec2 size, float density);

// White. The sizes are in pixels.
const AtlasSprite& GlyphSprite(Font& font, std::uint32_t glyph, float size, float weight, float outline);

}  // namespace quindle::ui
