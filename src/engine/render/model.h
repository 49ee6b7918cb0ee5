// Shows a mesh at its object. Content writes "Model": "models/park/palm". All models with the same mesh and material
// are drawn together, whatever their tints, so a thousand bills cost one draw call.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace quindle {

enum class Shadows {
    On,
    Off,
    Only,  // the shadow without the model
};
ENUM_NAMES(Shadows, On, Off, Only);

// What makes one use of a mesh differ from the others.
struct Appearance {
    // Multiplies the shapes marked `tint`, or all of them when none is. Less than full opacity fades the whole model.
    Color tint;
    // Texture coordinates are multiplied by xy and moved by zw: the cell of an atlas.
    Vec4 cell{1, 1, 0, 0};
    // For the shapes that name no material of their own.
    AssetRef<Material> material;
    Shadows shadows = Shadows::On;
};

class Model : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Collect(DrawList& list) override;

    const AssetRef<Mesh>& mesh() const { return _mesh; }
    void SetMesh(AssetRef<Mesh> mesh) { _mesh = std::move(mesh); }
    // Null while it has the plain toon look.
    const AssetRef<Material>& material() const { return _appearance.material; }
    Color tint() const { return _appearance.tint; }
    void SetTint(const Color& tint) { _appearance.tint = tint; }
    Vec4 cell() const { return _appearance.cell; }
    Shadows shadows() const { return _appearance.shadows; }
    void SetShadows(Shadows shadows) { _appearance.shadows = shadows; }

    // Replaces the tint with the block's "_Color", and the cell with its "_MainTex_ST" (scale and offset) or
    // "_ActiveUVRange" (lowest and highest u, lowest and highest v). What the block lacks goes back to plain.
    void SetPropertyBlock(const PropertyBlock& block);

    // Empty without a mesh.
    Bounds WorldBounds() const;

private:
    AssetRef<Mesh> _mesh;
    Appearance _appearance;
};

// The box round every active model at and below an object.
Bounds ModelBounds(SceneObject& root);

}  // namespace quindle
