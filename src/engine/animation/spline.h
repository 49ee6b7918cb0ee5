// A smooth path that is travelled by distance, so that speed along it is even.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace quindle {

class Spline {
public:
    static constexpr int kDefaultSteps = 12;

    Spline() = default;
    // A Catmull-Rom spline through every point, in `steps` straight pieces from each point to the next.
    static Spline Through(std::span<const Vec3> points, bool closed = false, int steps = kDefaultSteps);
    // Cubic Bezier pieces: anchor, handle, handle, anchor, handle, handle, anchor... A closed one ends on two handles.
    static Spline Bezier(std::span<const Vec3> points, bool closed = false, int steps = kDefaultSteps);

    float length() const { return _distances.empty() ? 0 : _distances.back(); }
    // The corners of the straight pieces.
    const std::vector<Vec3>& points() const { return _points; }

    // A distance beyond an end is clamped, or wraps round on a closed path.
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;

private:
    void Append(Vec3 point);
    void AppendPiece(Vec3 from, Vec3 leaving, Vec3 arriving, Vec3 to, int steps);

    std::vector<Vec3> _points;
    std::vector<float> _distances;
    bool _closed = false;
};

}  // namespace quindle
