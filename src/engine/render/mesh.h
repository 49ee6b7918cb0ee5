// The baked triangles of a model. They stay in main memory, for colliders and the walkable mesh, and reach the graphics
// card when first drawn. Seen from outside, a triangle runs clockwise.
#pragma once

#include <span>

#include "engine/render/material.h"

namespace quindle {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color;
    uint8_t tinted = 255;  // how much an object's tint affects it
    uint8_t glow = 0;      // how much it ignores light and shade
    uint16_t padding = 0;
};

// What the triangles of one draw have in common.
struct Finish {
    std::string material;  // asset paths; empty for none
    std::string texture;
    bool transparent = false;
    // For one of several looks held in one model: the centre of the atlas cell that shows it. Negative for none.
    float cellU = -1;
    float cellV = -1;

    auto operator<=>(const Finish&) const = default;
};

// A run of triangles that is drawn, and culled, as one. A large model has a section for each part of its area.
struct MeshSection {
    Finish finish;
    Bounds bounds;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // The triangles that cast a shadow come first.
    uint32_t shadowIndexCount = 0;

    // Filled in by the mesh.
    AssetRef<Material> material;
    AssetRef<Texture> texture;
    uint32_t id = 0;  // never used again, unlike an address
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshSection> sections;

    // The cooked form. Parse throws ContentError.
    std::string Serialize() const;
    static MeshData Parse(std::string_view bytes);
};

class Mesh : public Asset {
public:
    struct Placed {
        const Mesh* mesh;
        Mat4 matrix;
    };

    // Loads the materials and textures that the sections name. Throws ContentError.
    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = delete;
    ~Mesh() override;
    // From the cooked form, or from {"shapes": [...]} written in place of a path.
    static AssetRef<Mesh> Load(const AssetData& data);
    // One new mesh with the triangles of them all.
    static AssetRef<Mesh> Combine(std::span<const Placed> meshes);

    const std::vector<MeshVertex>& vertices() const { return _data.vertices; }
    // Three for each triangle.
    const std::vector<uint32_t>& indices() const { return _data.indices; }
    const std::vector<MeshSection>& sections() const { return _data.sections; }
    const Bounds& bounds() const { return _bounds; }
    int triangleCount() const { return static_cast<int>(_data.indices.size() / 3); }

    // For the renderer: makes this the mesh of the next draw.
    void Bind() const;

private:
    MeshData _data;
    Bounds _bounds;
    mutable unsigned _vertexArray = 0;
    mutable unsigned _buffers[2] = {};
};

}  // namespace quindle
