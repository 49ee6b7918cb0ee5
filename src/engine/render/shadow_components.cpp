/*
 * Both components only hand a shape to the draw list, measured with the object's world scale.
 */
#include "engine/render/shadow_components.h"

#include "engine/render/draw_list.h"

namespace quindle {

REGISTER_COMPONENT(BlobShadow);
REGISTER_COMPONENT(ShadowFloor);

void BlobShadow::Collect(DrawList& list) {
    // The x scale alone sets the radius, and abs keeps it positive for a mirrored object.
    list.AddBlob(Position(), diameter / 2 * std::abs(object()->WorldScale().x));
}

void ShadowFloor::Collect(DrawList& list) {
    // The second part of the size runs along z, hence the z scale.
    const Vec2 half = size / 2.0f * Vec2(object()->WorldScale().x, object()->WorldScale().z);
    list.floors.push_back({Position(), object()->Right(), object()->Forward(), half});
}

}  // namespace quindle
