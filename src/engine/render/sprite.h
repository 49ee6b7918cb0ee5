// A flat, unlit picture in the world, centred on its object and scaled with it.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace quindle {

class Sprite : public PaintedDrawable {
public:
    void Describe(Fields& fields) override;
    Bounds PaintedBounds() const override;
    void Paint(Canvas& canvas) override;

    AssetRef<Texture> texture;
    // Its height in metres; the width follows from the picture.
    float size = 1;
    Color color;
    // Otherwise it stands in the object's xy plane, to be read looking along +z.
    bool faceCamera = true;
    bool additive = false;

private:
    Vec2 HalfSize() const;
};

}  // namespace quindle
