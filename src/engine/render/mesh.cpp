/*
 * Carries a model from file bytes to the graphics card. Load takes either the cooked form, through
 * Parse, or shapes in JSON, through BuildModel; both end in the Mesh constructor, which resolves
 * the asset paths and numbers the sections. Serialize and Parse share Transfer, so that the order
 * of writing and reading cannot drift apart. Combine makes a new mesh out of placed ones, and Bind
 * uploads the data the first time it is called.
 */
#include "engine/render/mesh.h"

#include <cstring>

#include "engine/modelling/model_builder.h"
#include "engine/platform/display.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_assembler.h"

namespace quindle {
namespace {

constexpr std::string_view kSignature = "MESH1";

struct Writer {
    template <class T>
    void Value(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class List>
    void Items(const List& list) {
        Count(list);
        // Elements go out as they lie in memory, so a change to the fields of MeshVertex changes
        // the cooked form too.
        bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof list[0]);
    }
    template <class List>
    void Count(const List& list) {
        Value(static_cast<uint32_t>(list.size()));
    }

    std::string bytes{kSignature};
};

struct Reader {
    template <class T>
    void Value(T& value) {
        Take(&value, sizeof value);
    }
    template <class List>
    void Items(List& list) {
        Count(list);
        Take(list.data(), list.size() * sizeof list[0]);
    }
    template <class List>
    void Count(List& list) {
        uint32_t count = 0;
        Value(count);
        // Each element still to be read takes at least one byte, so a count above the bytes left
        // cannot be right. Checking before the resize keeps a damaged count from asking for
        // gigabytes.
        Require(count <= bytes.size(), "the model is cut short");
        list.resize(count);
    }
    void Take(void* to, size_t size) {
        Require(size <= bytes.size(), "the model is cut short");
        // An empty list may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (size > 0) std::memcpy(to, bytes.data(), size);
        bytes.remove_prefix(size);
    }

    std::string_view bytes;
};

// The one layout of the cooked form, for writing and for reading.
void Transfer(auto& stream, auto& mesh) {
    stream.Items(mesh.vertices);
    stream.Items(mesh.indices);
    // On reading, this resizes the list, so the loop below walks new, still blank sections. Their
    // loaded materials, textures and ids are not stored.
    stream.Count(mesh.sections);
    for (auto& section : mesh.sections) {
        stream.Items(section.finish.material);
        stream.Items(section.finish.texture);
        stream.Value(section.finish.transparent);
        stream.Value(section.finish.cellU);
        stream.Value(section.finish.cellV);
        stream.Value(section.bounds);
        stream.Value(section.firstIndex);
        stream.Value(section.indexCount);
        stream.Value(section.shadowIndexCount);
    }
}

}  // namespace

std::string MeshData::Serialize() const {
    Writer writer;
    Transfer(writer, *this);
    return std::move(writer.bytes);
}

MeshData MeshData::Parse(std::string_view bytes) {
    Require(bytes.starts_with(kSignature), "this is not a model");
    Reader reader{bytes.substr(kSignature.size())};
    MeshData mesh;
    Transfer(reader, mesh);

    const auto isVertex = [&](uint32_t index) { return index < mesh.vertices.size(); };
    const auto fits = [&](const MeshSection& section) {
        // Widened before adding: in 32 bits, 4294967295 + 2 would wrap round to 1 and pass.
        // Combine reads indices and vertices unchecked and relies on these tests.
        return size_t{section.firstIndex} + section.indexCount <= mesh.indices.size() &&
               section.shadowIndexCount <= section.indexCount;
    };
    Require(std::ranges::all_of(mesh.indices, isVertex) && std::ranges::all_of(mesh.sections, fits),
            "the model is damaged");
    return mesh;
}

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    static uint32_t lastSectionId = 0;
    for (MeshSection& section : _data.sections) {
        const Finish& finish = section.finish;
        if (!finish.material.empty()) section.material = Assets::Require<Material>(finish.material);
        if (!finish.texture.empty()) section.texture = Assets::Require<Texture>(finish.texture);
        // Counts on from one mesh to the next, starting at 1, so 0 marks a section that no mesh
        // has taken in.
        section.id = ++lastSectionId;
        _bounds.Include(section.bounds);
    }
}

Mesh::~Mesh() {
    if (!_vertexArray || !Display::hasContext()) return;
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(2, _buffers);
}

AssetRef<Mesh> Mesh::Load(const AssetData& data) {
    // Cooked bytes start with the signature, so a leading brace can only mean JSON.
    if (!data.bytes.starts_with('{')) return std::make_shared<Mesh>(MeshData::Parse(data.bytes));
    const Json json = data.ParseJson();
    json.AllowOnly({"shapes"});
    return std::make_shared<Mesh>(BuildModel(json["shapes"]));
}

AssetRef<Mesh> Mesh::Combine(std::span<const Placed> meshes) {
    MeshAssembler assembler;
    for (const auto& [mesh, matrix] : meshes) {
        for (const MeshSection& section : mesh->sections()) {
            const auto add = [&](uint32_t from, uint32_t to, bool castsShadow) {
                // A piece casts a shadow as a whole or not at all, so each section is added in
                // two. With 9 indices, 6 of them casting, the pieces take 0 to 5 and 6 to 8.
                MeshPiece piece{.finish = section.finish, .castsShadow = castsShadow};
                for (uint32_t i = from; i < to; ++i) {
                    piece.corners.push_back(mesh->vertices()[mesh->indices()[section.firstIndex + i]]);
                }
                piece.Transform(matrix);
                assembler.Add(std::move(piece));
            };
            add(0, section.shadowIndexCount, true);
            add(section.shadowIndexCount, section.indexCount, false);
        }
    }
    return std::make_shared<Mesh>(assembler.Assemble());
}

void Mesh::Bind() const {
    if (_vertexArray) {
        glBindVertexArray(_vertexArray);
        return;
    }
    _vertexArray = gl::NewVertexArray();
    // Bound before the buffers are filled, as the vertex array records the index buffer and the
    // attribute layout.
    glBindVertexArray(_vertexArray);
    glGenBuffers(2, _buffers);
    gl::Fill(GL_ARRAY_BUFFER, _buffers[0], _data.vertices, GL_STATIC_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, _buffers[1], _data.indices, GL_STATIC_DRAW);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::Attribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::Attribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    // Four bytes from `tinted` on: tinted, glow and the two of padding.
    gl::Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, tinted));
}

}  // namespace quindle
