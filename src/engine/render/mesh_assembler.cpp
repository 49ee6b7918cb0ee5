/*
 * Sorts the corners of loose pieces into sections and turns them into an indexed mesh. Add only
 * stores a piece and widens the total bounds; Assemble then decides from those bounds whether to
 * cut the model, and groups triangles by finish and square. AddSection merges equal corners within
 * each group.
 */
#include "engine/render/mesh_assembler.h"

#include <bit>
#include <climits>

namespace quindle {
namespace {

constexpr float kSquareSize = 24;
constexpr float kWidestUncutModel = 40;

using Square = std::pair<int, int>;
// Where triangles too large for a square go, so that they do not stretch its bounds.
constexpr Square kOversized{INT_MAX, INT_MAX};

float Width(const Bounds& bounds) {
    return std::max(bounds.size().x, bounds.size().z);
}

Square SquareOf(const Bounds& bounds) {
    if (Width(bounds) > 2 * kSquareSize) return kOversized;
    // Squares are centred on multiples of their size: a centre at x = 30 gives 1.25 and falls in
    // square 1, one at 40 gives 1.67 and falls in square 2.
    const Vec3 place = glm::round(bounds.center() / kSquareSize);
    return {static_cast<int>(place.x), static_cast<int>(place.z)};
}

Bounds BoundsOf(std::span<const MeshVertex> corners) {
    Bounds bounds;
    for (const MeshVertex& corner : corners) bounds.Include(corner.position);
    return bounds;
}

// Equal for vertices that differ only by rounding.
using VertexKey = std::array<int, 11>;

VertexKey KeyOf(const MeshVertex& vertex) {
    // Steps of 1/4096 for positions and texture coordinates, 1/64 for normals. An x of 1.00001
    // becomes 4096, as 1 does, while colour, tint and glow must match exactly.
    const glm::ivec3 position(glm::round(vertex.position * 4096.0f)), normal(glm::round(vertex.normal * 64.0f));
    const Vec2i uv(glm::round(vertex.uv * 4096.0f));
    return {position.x,    position.y, position.z,
            normal.x,      normal.y,   normal.z,
            uv.x,          uv.y,       std::bit_cast<int>(vertex.color),
            vertex.tinted, vertex.glow};
}

struct HashVertexKey {
    size_t operator()(const VertexKey& key) const {
        // Hashing the raw bytes agrees with == because the key is plain ints with no gaps between
        // them.
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(key.data()), sizeof key});
    }
};

// The corners of one section's triangles.
struct Corners {
    std::vector<MeshVertex> casting;
    std::vector<MeshVertex> others;
};

void AddSection(MeshData& mesh, const Finish& finish, const Corners& corners) {
    MeshSection& section = mesh.sections.emplace_back();
    section.finish = finish;
    section.firstIndex = static_cast<uint32_t>(mesh.indices.size());
    section.shadowIndexCount = static_cast<uint32_t>(corners.casting.size());
    section.indexCount = static_cast<uint32_t>(corners.casting.size() + corners.others.size());

    std::unordered_map<VertexKey, uint32_t, HashVertexKey> known;
    // Casting corners go first, which is what lets shadowIndexCount mark them off.
    for (const auto* list : {&corners.casting, &corners.others}) {
        for (const MeshVertex& corner : *list) {
            // A new corner gets the index it is about to take in the vertex list. Two triangles
            // that share an edge with equal corners give 6 indices but 4 vertices. The table is
            // made afresh for each section, so sections share no vertices.
            const auto [entry, isNew] = known.try_emplace(KeyOf(corner), static_cast<uint32_t>(mesh.vertices.size()));
            if (isNew) mesh.vertices.push_back(corner);
            mesh.indices.push_back(entry->second);
            section.bounds.Include(corner.position);
        }
    }
}

}  // namespace

void MeshPiece::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (MeshVertex& corner : corners) {
        corner.position = matrix * Vec4(corner.position, 1);
        corner.normal = glm::normalize(forNormals * corner.normal);
    }
    // A mirroring matrix, such as a scale of -1 along x, turns triangles inside out; swapping two
    // corners of each restores the winding.
    if (glm::determinant(linear) >= 0) return;
    for (size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
}

Bounds MeshPiece::Extent() const {
    return BoundsOf(corners);
}

void MeshAssembler::Add(MeshPiece piece) {
    _bounds.Include(piece.Extent());
    _pieces.push_back(std::move(piece));
}

MeshData MeshAssembler::Assemble() const {
    const bool cut = Width(_bounds) > kWidestUncutModel;
    std::map<std::pair<Finish, Square>, Corners> sections;
    for (const MeshPiece& piece : _pieces) {
        // A piece stays whole unless it is itself wider than a square.
        const size_t step = cut && Width(piece.Extent()) > kSquareSize ? 3 : piece.corners.size();
        for (size_t first = 0; first < piece.corners.size(); first += step) {
            const auto part = std::span(piece.corners).subspan(first, step);
            Corners& section = sections[{piece.finish, cut ? SquareOf(BoundsOf(part)) : Square()}];
            auto& list = piece.castsShadow ? section.casting : section.others;
            list.insert(list.end(), part.begin(), part.end());
        }
    }

    MeshData mesh;
    // The map is in order of finish, then square, so the order of sections does not follow the
    // order of adding.
    for (const auto& [key, corners] : sections) AddSection(mesh, key.first, corners);
    return mesh;
}

}  // namespace quindle
