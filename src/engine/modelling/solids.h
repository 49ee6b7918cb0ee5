// The few geometric constructions from which every shape of the model format is made.
#pragma once

#include <vector>

#include "engine/modelling/surface.h"

namespace quindle::solids {

// Centred on the origin. `steps` is the number of faces across a rounded edge.
Surface RoundedBox(Vec3 size, float radius, int steps);

// Turns a profile of (radius, height) points round the y axis, through `degrees` starting at +z. The outside is to the
// right of the profile, so a solid is listed from the bottom up. Gentle corners are shaded smooth.
Surface Lathe(const std::vector<Vec2>& profile, int slices, float degrees = 360);

// Gives an outline in the xy plane a thickness along z, centred on z = 0. Depth 0 makes a sheet with two faces.
// Throws ContentError when the outline crosses itself.
Surface Extrude(std::vector<Vec2> outline, float depth, float bevel);

// A path whose points carry the diameter or width there as their fourth number.
using Path = std::vector<Vec4>;
Surface Tube(const Path& path, int sides, bool closed);
// A strip that lies level from side to side. With a thickness it has edges and an underside.
Surface Ribbon(const Path& path, float thickness, bool closed);

// A smooth curve through the points, with `steps` pieces between two neighbours.
Path Smoothed(const Path& points, int steps, bool closed);
// Replaces each corner of a closed outline with a curve of `steps` pieces that starts `radius` before it.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float radius, int steps);

}  // namespace quindle::solids
