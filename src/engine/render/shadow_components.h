// Models cast their shadows by themselves, onto the ground at y = 0. These two cover the other cases.
#pragma once

#include "engine/render/drawable.h"

namespace quindle {

// A round shadow under something made of parts too small to cast their own, such as a person.
class BlobShadow : public Drawable {
public:
    void Describe(Fields& fields) override { FIELDS(diameter); }
    void Collect(DrawList& list) override;

    float diameter = 0.9f;
};

// A level rectangle at its object's height, which catches the shadows of what is above it: a platform, a bridge, or
// the bottom of a valley.
class ShadowFloor : public Drawable {
public:
    void Describe(Fields& fields) override { FIELDS(size); }
    void Collect(DrawList& list) override;

    // Along the object's x and z axes.
    Vec2 size{10};
};

}  // namespace quindle
