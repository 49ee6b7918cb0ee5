/*
 * Paints a textured card whose half-extents come from the picture's aspect, the size and the
 * object's scale.
 */
#include "engine/render/sprite.h"

#include "engine/render/canvas.h"

namespace quindle {

REGISTER_COMPONENT(Sprite);

void Sprite::Describe(Fields& fields) {
    FIELDS(texture, size, color, faceCamera, additive, order);
}

Bounds Sprite::PaintedBounds() const {
    // The length of the half-diagonal covers the card however it is turned. HalfSize reads the
    // texture, so the test for one has to come first.
    return texture ? Bounds::Around(Position(), Vec3(glm::length(HalfSize()))) : Bounds();
}

void Sprite::Paint(Canvas& canvas) {
    const Vec3 right = faceCamera ? canvas.view().right : object()->Right();
    const Vec3 up = faceCamera ? canvas.view().up : object()->Up();
    const Vec2 half = HalfSize();
    canvas.SetBlend(additive ? Blend::Add : Blend::Normal);
    canvas.DrawCard(texture.get(), Position(), right * half.x, up * half.y, Color32::From(color));
}

Vec2 Sprite::HalfSize() const {
    // A picture of 200 by 100 at size 1 and scale 1 gives half-extents of 1 and 0.5.
    const float aspect = static_cast<float>(texture->width()) / texture->height();
    return Vec2(aspect, 1) * size / 2.0f * Vec2(object()->WorldScale());
}

}  // namespace quindle
