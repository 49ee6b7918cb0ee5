// One pooled hat, on a shelf or on a tourist's head. It takes a random look each time that it leaves the pool.
#pragma once

#include <array>

#include "engine/render/mesh.h"
#include "game/park/tourists/carriable_item.h"

namespace quindle {

class Model;

class Hat : public Component, public ICarriableItem {
public:
    static constexpr int TOTAL_CNT = 11;
    // The columns and rows of the atlas of patterns.
    static constexpr int CNT_UV = 4;

    // The block that picks that look's pattern.
    static const PropertyBlock& ApplyHatMPB(int idx);

    void Token(SceneObject* host) override;
    // It vanishes at once.
    void BeDropped(float delay) override;
    std::string_view AnmName() const override { return {}; }
    HumanBone BoneFollow2() const override { return HumanBone::Head; }
    Vec3 rdmParams() const override { return Vec3(0); }

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnEnable() override;

private:
    static inline std::array<std::optional<PropertyBlock>, CNT_UV * CNT_UV> HAT_BLOCK;

    // One shape for each look: a single mesh of them all would cost every wearer eleven hats' triangles.
    std::vector<AssetRef<Mesh>> _arrShapes;
    Vec3 _offsetPos{0};
    float _normalSize = 1;

    Ref<SceneObject> _tfTarget;
    int _idxOutlook = 0;
    Ref<Model> _render;
};

}  // namespace quindle
