// How the painter draws boxes, art and hosted objects.
#include "toolkit/drawing/painter.h"
#include "toolkit/drawing/pictures.h"
#include "toolkit/hosted_object.h"
#include "toolkit/package.h"

namespace quindle::ui {
namespace {

// Models cannot fade with the interface, so they come and go halfway.
constexpr float kFaintestObject = 0.5f;

Rect FilledPart(Rect rect, FillFrom from, float amount) {
    const int axis = from == FillFrom::Left || from == FillFrom::Right ? 0 : 1;
    if (from == FillFrom::Right || from == FillFrom::Bottom) rect.position[axis] += rect.size[axis] * (1 - amount);
    rect.size[axis] *= amount;
    return rect;
}

// The sector between two shares of a turn, counted clockwise from the top and at most half a turn apart.
Area Sector(Vec2 center, float from, float to, const Affine& map) {
    const auto rim = [center](float share) {
        return center + Vec2(std::sin(2 * kPi * share), -std::cos(2 * kPi * share)) * 100.0f;
    };
    return {HalfPlane::Beside(center, rim(from), map), HalfPlane::Beside(rim(to), center, map)};
}

std::vector<Area> FilledAreas(const Rect& rect, FillFrom from, float amount, const Affine& map) {
    if (from != FillFrom::Clockwise && from != FillFrom::Anticlockwise) {
        return {RoundedArea(FilledPart(rect, from, amount), 0, map)};
    }
    const float start = from == FillFrom::Clockwise ? 0 : 1 - amount;
    const float middle = start + amount / 2;
    return {Sector(rect.center(), start, middle, map), Sector(rect.center(), middle, start + amount, map)};
}

// The four lines that cut a length into margin, middle and margin. Margins that do not fit give way.
// In pixels of the picture; a cut that falls between pixels leaves one of mixed colour.
constexpr float kSliceInset = 1;

std::array<float, 4> Cuts(float start, float length, float before, float after) {
    const float squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

}  // namespace

void Graphic::Paint(Painter& painter) {
    painter.DrawGraphic(*this);
}

void Painter::DrawGraphic(Graphic& graphic) {
    if (graphic.fillAmount() > 0 && graphic.width() > 0 && graphic.height() > 0) {
        if (graphic.additive()) _canvas.SetBlend(Blend::Add);
        DrawFilled(graphic);
        _canvas.SetBlend(Blend::Normal);
    }
    DrawHostedObject(graphic);
}

void Painter::DrawFilled(const Graphic& graphic) {
    const Rect whole{{}, graphic.size()};
    if (graphic.fillAmount() >= 1) return DrawLooks(graphic, whole);

    // A bar with round ends gets shorter instead of being cut.
    const bool sideways = graphic.fillFrom() == FillFrom::Left || graphic.fillFrom() == FillFrom::Right;
    if (sideways && !graphic.artLook().art && graphic.boxLook() && 2 * graphic.boxLook()->radius >= whole.size.y) {
        return DrawLooks(graphic, FilledPart(whole, graphic.fillFrom(), graphic.fillAmount()));
    }
    const size_t outerSides = _inside.size();
    for (const Area& area : FilledAreas(whole, graphic.fillFrom(), graphic.fillAmount(), _state.map)) {
        _inside.insert(_inside.end(), area.begin(), area.end());
        DrawLooks(graphic, whole);
        _inside.resize(outerSides);
    }
}

// Pictures are made for the layout's size, so that a bar that code resizes does not make one for every length.
void Painter::DrawLooks(const Graphic& graphic, const Rect& rect) {
    const Vec2 initial = graphic.initialSize();
    const Vec2 restingSize = initial.x > 0 && initial.y > 0 ? initial : graphic.size();
    if (graphic.boxLook()) DrawBox(*graphic.boxLook(), rect, restingSize);
    if (const Texture* texture = graphic.texture()) {
        DrawTexture(*texture, rect);
    } else if (graphic.artLook().art) {
        DrawArt(graphic.artLook(), rect, restingSize);
    }
}

void Painter::DrawTexture(const Texture& texture, const Rect& rect) {
    const Vec2 pixels(texture.width(), texture.height());
    if (pixels.x <= 0 || pixels.y <= 0) return;
    const Vec2 ratio = rect.size / pixels;
    const Vec2 size = pixels * std::min(ratio.x, ratio.y);
    const Vec2 corner = rect.center() - size * 0.5f;
    DrawQuad({&texture, {Vec2(0), Vec2(1)}, pixels, Vec2(0)}, {corner, size});
}

void Painter::DrawBox(const BoxLook& look, const Rect& rect, Vec2 restingSize) {
    const Rect sharp = Rect::Between(Snapped(rect.position), Snapped(rect.end()));
    if (look.radius + look.border.size + look.lip.size + look.shadow.size + look.gloss == 0) {
        if (look.fill.top.a + look.fill.bottom.a > 0) DrawQuad(Atlas::inst().White(), sharp, look.fill);
        return;
    }
    const float density = Density();
    const BoxSprite box = MakeBoxSprite(look, restingSize, density);
    const float padding = box.padding / density;
    DrawSliced(box.sprite, {sharp.position - padding, sharp.size + 2 * padding}, box.slice, density);
}

void Painter::DrawArt(const ArtLook& look, const Rect& rect, Vec2 restingSize) {
    const Art& art = *look.art;
    const Affine upright = _state.map;
    if (look.flipped) _state.map = upright * Affine{{-1, 0}, {0, 1}, {2 * rect.center().x, 0}};

    if (look.slice) {
        // Art that is sliced one way only scales the other way as a whole.
        const Vec4 slice = *look.slice;
        const Vec2 ratio = restingSize / art.size;
        const float scale = slice.y + slice.w == 0 ? ratio.y : slice.x + slice.z == 0 ? ratio.x : 1;
        const AtlasSprite& sprite = ArtSprite(art, scale * Density());
        const float pixels = sprite.size.x / art.size.x;
        DrawSliced(sprite, Rect::Between(Snapped(rect.position), Snapped(rect.end())), slice * pixels, pixels / scale);
    } else {
        const auto scaleFor = [&](Vec2 room) {
            const Vec2 ratio = room / art.size;
            return look.fit == ArtFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        };
        const AtlasSprite& sprite = ArtSprite(art, scaleFor(restingSize) * Density());
        const Vec2 size = look.fit == ArtFit::Stretch ? rect.size : art.size * scaleFor(rect.size);
        const Vec2 corner = Snapped(rect.center() - size * 0.5f);
        DrawQuad(sprite, Rect::Between(corner, Snapped(corner + size)));
    }
    _state.map = upright;
}

void Painter::DrawSliced(const AtlasSprite& sprite, const Rect& rect, Vec4 slice, float density) {
    if (!sprite.texture) return;
    std::array<float, 4> from[2], to[2];
    for (int axis = 0; axis < 2; ++axis) {
        from[axis] = Cuts(0, sprite.size[axis], slice[axis], slice[axis + 2]);
        to[axis] = Cuts(rect.position[axis], rect.size[axis], from[axis][1] / density,
                        (sprite.size[axis] - from[axis][2]) / density);
        // A stretched middle would smear the pixels at its cuts, which the edges share, across its whole length.
        const float middle = from[axis][2] - from[axis][1];
        if ((to[axis][2] - to[axis][1]) * density > middle + 1) {
            const float inset = std::min(kSliceInset, middle / 2);
            from[axis][1] += inset;
            from[axis][2] -= inset;
        }
    }
    const Vec2 uvPerPixel = sprite.uv.size / sprite.size;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<float, 4>* cuts) {
                return Rect::Between({cuts[0][column], cuts[1][row]}, {cuts[0][column + 1], cuts[1][row + 1]});
            };
            const Rect source = cell(from);
            DrawQuad({sprite.texture, {sprite.uv.position + source.position * uvPerPixel, source.size * uvPerPixel}},
                     cell(to));
        }
    }
}

void Painter::DrawHostedObject(Graphic& graphic) {
    HostedObject* hosted = graphic.hosted();
    if (!hosted || !hosted->stand() || !_onScreen || _state.color.a < kFaintestObject) return;
    // The object is not made of our triangles, so only the box around a mask can clip it.
    if (!_inside.empty()) {
        Canvas::Clip clip{_canvas.size(), Vec2(0)};
        const Vec2 far = _canvas.size();
        ClipPolygon({{{0, 0}}, {{far.x, 0}}, {far}, {{0, far.y}}}, _inside, {}, [&clip](const Polygon& part) {
            for (const Corner& corner : part)
                clip = {glm::min(clip.min, corner.position), glm::max(clip.max, corner.position)};
        });
        _canvas.SetClip(clip);
    }
    const HostedObject::Framing framing = hosted->Frame(graphic.size());
    _canvas.DrawObject(*hosted->stand(), _state.map(framing.standAt),
                       framing.unitsPerMetre * glm::length(_state.map.y));
    _canvas.SetClip(std::nullopt);
}

}  // namespace quindle::ui
