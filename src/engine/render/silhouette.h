// The soft picture of a shadow on level ground.
#pragma once

#include "engine/render/mesh.h"

namespace quindle {

struct Silhouette {
    // Flattens a section's shadow-casting triangles along the light. They are first moved so that the section's centre
    // is the origin and turned by `heading`; a point then falls `slant` aside for each unit of its height.
    static Silhouette Of(const Mesh& mesh, const MeshSection& section, float heading, Vec2 slant);
    // A disc of radius 1.
    static Silhouette Round();

    // The shadow is in the alpha. Columns run along x and rows along z.
    Image image;
    // Where the picture's first corner lies, and how wide a pixel is.
    Vec2 origin;
    float pixelSize = 1;
};

}  // namespace quindle
