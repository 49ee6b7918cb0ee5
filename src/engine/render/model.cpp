/*
 * Hands a mesh, with its placing and appearance, to the draw list, and works out bounds in the
 * world. It keeps no hold on a property block: what it needs is read out once into the appearance.
 */
#include "engine/render/model.h"

#include "engine/render/draw_list.h"

namespace quindle {

REGISTER_COMPONENT(Model);

void Model::Describe(Fields& fields) {
    fields("model", _mesh)("tint", _appearance.tint)("material", _appearance.material);
    fields("shadows", _appearance.shadows)("cell", _appearance.cell);
}

void Model::Collect(DrawList& list) {
    if (_mesh) list.AddMesh(*_mesh, object()->WorldMatrix(), _appearance);
}

void Model::SetPropertyBlock(const PropertyBlock& block) {
    static const PropertyId kTint("_Color"), kScaleAndOffset("_MainTex_ST"), kRange("_ActiveUVRange");
    // Tested with Has, as a missing colour would read as zero rather than plain.
    _appearance.tint = block.Has(kTint) ? block.GetColor(kTint) : Color();
    _appearance.cell = block.Find(kScaleAndOffset).value_or(Appearance().cell);
    if (const auto range = block.Find(kRange)) {
        // A range of (0.25, 0.5, 0, 1) gives scale (0.25, 1) and offset (0.25, 0). It wins over
        // "_MainTex_ST" when both are set.
        _appearance.cell = {range->y - range->x, range->w - range->z, range->x, range->z};
    }
}

Bounds Model::WorldBounds() const {
    return _mesh && !_mesh->bounds().IsEmpty() ? _mesh->bounds().Transformed(object()->WorldMatrix()) : Bounds();
}

Bounds ModelBounds(SceneObject& root) {
    Bounds bounds;
    for (const Model* model : root.GetAllInChildren<Model>()) {
        if (model->IsRunning()) bounds.Include(model->WorldBounds());
    }
    return bounds;
}

}  // namespace quindle
