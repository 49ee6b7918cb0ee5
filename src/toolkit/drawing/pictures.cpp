/*
 * Makes the pictures of art, boxes and glyphs on demand. Each public function first rounds or
 * shrinks its request so that similar ones agree, then asks the atlas with a key and a function
 * that paints the picture if it is missing. A letter at the front of the key keeps the three kinds
 * apart. Whatever changes the pixels must be in the key, or one picture would be served for
 * another.
 */
#include "toolkit/drawing/pictures.h"

#include "toolkit/package.h"

namespace quindle::ui {
namespace {

// The shine of a glossy box keeps this share of the box's height from its sides, and reaches this far down.
constexpr float kGlossInset = 0.055f;
constexpr float kGlossReach = 0.42f;

// Negative inside.
float DistanceToRoundedRect(Vec2 point, const Rect& rect, float radius) {
    const Vec2 half = rect.size * 0.5f;
    // An inset can leave a rectangle with a negative size; the inner max keeps the upper bound
    // from falling below the lower, which std::clamp does not allow.
    radius = std::clamp(radius, 0.0f, std::max(std::min(half.x, half.y), 0.0f));
    const Vec2 beyond = glm::abs(point - rect.center()) - half + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float Coverage(Vec2 point, const Rect& rect, float radius) {
    // Blends the edge over one pixel: a distance of -0.5 gives 1, 0 gives a half, and 0.5 gives 0.
    // The lengths must therefore be in pixels.
    return Clamp01(0.5f - DistanceToRoundedRect(point, rect, radius));
}

Rect Inset(const Rect& rect, float by) {
    return {rect.position + by, rect.size - 2 * by};
}

// Never so far in that the shine would lose its round corners.
float GlossInset(const BoxLook& look, float height) {
    return std::min(kGlossInset * height, look.radius / 4);
}

Vec4 Premultiplied(const Color& color) {
    // Layers are mixed in this form so that the colour of a clear layer does not bleed into its
    // neighbour. BoxPixel divides the alpha out again at its end.
    return {color.rgb() * color.a, color.a};
}

// The look's lengths are pixels here. Each layer replaces the one around it, so a clear fill leaves a frame.
Color BoxPixel(const BoxLook& look, const Rect& box, Vec2 point) {
    const Rect inner = Inset(box, look.border.size);
    const Rect face{inner.position, inner.size - Vec2(0, look.lip.size)};
    const float innerRadius = look.radius - look.border.size;
    const float down = (point.y - face.position.y) / face.size.y;

    Vec4 paint = Premultiplied(Lerp(look.fill.top, look.fill.bottom, down));
    if (look.gloss > 0) {
        const float inset = GlossInset(look, box.size.y);
        const float shine = Coverage(point, Inset(face, inset), innerRadius - inset);
        // The last factor ends the shine within one pixel: on a face 100 pixels high it is 1 at 41
        // pixels down and 0 at 42.
        paint = glm::mix(paint, Vec4(1), look.gloss * shine * Clamp01((kGlossReach - down) * face.size.y));
    }
    if (look.lip.size > 0) paint = glm::mix(Premultiplied(look.lip.color), paint, Coverage(point, face, innerRadius));
    if (look.border.size > 0) {
        paint = glm::mix(Premultiplied(look.border.color), paint, Coverage(point, inner, innerRadius));
    }
    Vec4 behind(0);
    if (look.shadow.size > 0) {
        // The shadow lies lower by its own size and fades out over that size again, so it reaches
        // twice its size below the box. The padding in MakeBoxSprite allows for that.
        const float distance = DistanceToRoundedRect(point - Vec2(0, look.shadow.size), box, look.radius);
        behind =
            Premultiplied(look.shadow.color) * (1 - glm::smoothstep(-look.shadow.size, look.shadow.size, distance));
    }
    paint = glm::mix(behind, paint, Coverage(point, box, look.radius));
    return paint.a > 0 ? Color{paint.r / paint.a, paint.g / paint.a, paint.b / paint.a, paint.a} : Color{0, 0, 0, 0};
}

}  // namespace

const AtlasSprite& ArtSprite(const Art& art, float scale) {
    scale = std::min(scale, Atlas::kLargestPicture / std::max(art.size.x, art.size.y));
    const float width = std::max(std::round(art.size.x * scale), 1.0f);
    // The height follows from the rounded width, so the width and the art's key are enough to name
    // the picture. Art of 100 by 50 at scale 1.234 becomes 123 by 62.
    const Vec2i size(width, std::max(std::round(art.size.y * width / art.size.x), 1.0f));
    return Atlas::inst().Get(Atlas::Key('a', width) += art.key,
                             [&] { return Atlas::Picture{quindle::Image::Decode(art.svg, size)}; });
}

BoxSprite MakeBoxSprite(const BoxLook& look, Vec2 size, float density) {
    BoxLook pixels = look;
    size = glm::clamp(glm::round(size * density), 1.0f, float(Atlas::kLargestPicture));
    pixels.radius = std::min({look.radius * density, size.x / 2, size.y / 2});
    for (Band* band : {&pixels.border, &pixels.lip, &pixels.shadow}) band->size *= density;

    const float padding = std::ceil(2 * pixels.shadow.size) + 1;
    const float glossInset = look.gloss > 0 ? GlossInset(pixels, size.y) : 0;
    const float corner = std::ceil(std::max(pixels.radius, pixels.border.size + glossInset) + pixels.shadow.size) + 1;
    // Leaves two pixels of middle between the corners, so wide boxes share a picture: with corner
    // 9, widths of 300 and 500 both become 20. The height stays, since the fill changes along it.
    size.x = std::min(size.x, 2 * corner + 2);

    // The key copies the look's raw bytes, so the fields of BoxLook must hold their values
    // themselves and not point to them.
    const AtlasSprite& sprite = Atlas::inst().Get(Atlas::Key('b', pixels, size), [&] {
        quindle::Image image(static_cast<int>(size.x + 2 * padding), static_cast<int>(size.y + 2 * padding));
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                image.At(x, y) = Color32::From(BoxPixel(pixels, {Vec2(padding), size}, Vec2(x, y) + 0.5f));
            }
        }
        return Atlas::Picture{std::move(image)};
    });
    // Margins count from the picture's edge, so the padding is added. The bottom one also takes in
    // the lip.
    return {sprite, padding, Vec4(corner, corner, corner, corner + pixels.lip.size) + padding};
}

const AtlasSprite& GlyphSprite(Font& font, std::uint32_t glyph, float size, float weight, float outline) {
    // The font is named by its address, so it must outlive its pictures in the atlas; another font
    // at the same address would get its glyphs.
    return Atlas::inst().Get(Atlas::Key('g', &font, glyph, size, weight, outline), [&] {
        const GlyphBitmap bitmap = font.Rasterize(glyph, size, weight, outline);
        if (bitmap.coverage.empty()) return Atlas::Picture();
        // A clear rim keeps the edge smooth when the glyph is turned.
        quindle::Image image(bitmap.size.x + 2, bitmap.size.y + 2);
        for (int y = 0; y < bitmap.size.y; ++y) {
            for (int x = 0; x < bitmap.size.x; ++x) {
                image.At(x + 1, y + 1) = {255, 255, 255, bitmap.coverage[y * bitmap.size.x + x]};
            }
        }
        // The rim moved the glyph by one pixel each way, and the corner moves back by as much.
        return Atlas::Picture{std::move(image), bitmap.corner - 1};
    });
}

}  // namespace quindle::ui
