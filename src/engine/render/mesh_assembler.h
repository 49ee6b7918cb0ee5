// Joins loose pieces into a mesh: shares equal vertices, makes one section for each finish, and cuts a wide model into
// squares, so that a whole street is a handful of draws and still only its visible part is drawn.
#pragma once

#include "engine/render/mesh.h"

namespace quindle {

struct MeshPiece {
    void Transform(const Mat4& matrix);
    Bounds Extent() const;

    std::vector<MeshVertex> corners;  // three for each triangle
    Finish finish;
    bool castsShadow = true;
};

class MeshAssembler {
public:
    void Add(MeshPiece piece);
    MeshData Assemble() const;

private:
    std::vector<MeshPiece> _pieces;
    Bounds _bounds;
};

}  // namespace quindle
