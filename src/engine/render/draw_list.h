// Everything that one view shows in one frame. Drawables add to it, and it keeps only what is in sight.
#pragma once

#include "engine/render/environment.h"
#include "engine/render/model.h"
#include "engine/render/view.h"

namespace quindle {

class DrawList {
public:
    // What differs between the copies in one draw call, as the model shader reads it.
    struct Instance {
        Vec4 rows[3];
        Vec4 tint;
        Vec4 cell;
    };
    // What the copies in one draw call share.
    struct Batch {
        const MeshSection* section;
        const Mesh* mesh;
        const Material* material;
        bool mirrored;
        bool transparent;

        auto operator<=>(const Batch&) const = default;
    };
    struct Item {
        Batch batch;
        // Of its centre when transparent; of its far side when solid, so that wide ground comes after what is on it.
        float depth;
        uint32_t instance;
    };
    struct Painted {
        PaintedDrawable* drawable;
        float depth;
    };
    struct Caster {
        const Mesh* mesh;
        const MeshSection* section;
        Mat4 matrix;
    };
    struct Blob {
        Vec3 position;
        float radius;
    };
    struct Floor {
        Vec3 center, right, forward;
        Vec2 halfSize;
    };

    // Shadows fade out towards this distance from the camera.
    static constexpr float kShadowDistance = 150;

    DrawList(const View& view, const Weather& weather);

    void AddMesh(const Mesh& mesh, const Mat4& matrix, const Appearance& appearance);
    void AddPainted(PaintedDrawable& drawable);
    void AddBlob(Vec3 position, float radius);

    bool IsInSight(Vec3 center, float radius) const;

    const View view;
    const Weather weather;
    std::vector<Item> items;
    std::vector<Instance> instances;
    std::vector<Painted> painted;
    std::vector<Caster> casters;
    std::vector<Blob> blobs;
    std::vector<Floor> floors;

private:
    bool IsBoxInSight(Vec3 center, const glm::mat3& halfAxes) const;
    bool IsLostInDistance(float depth, float radius, float haze) const;

    std::array<Vec4, 6> _planes;  // facing inwards
};

}  // namespace quindle
