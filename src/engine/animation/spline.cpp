/*
 * Turns control points into a chain of short straight pieces and finds places on it by the length
 * travelled. Both factories express their curve as cubic pieces, which AppendPiece samples. Append
 * grows _points and _distances together, so one index serves both.
 */
#include "engine/animation/spline.h"

namespace quindle {

Spline Spline::Through(std::span<const Vec3> points, bool closed, int steps) {
    Spline spline;
    spline._closed = closed;
    const int count = static_cast<int>(points.size());
    // A closed path wraps, so -1 is the last point; an open one repeats its end points as the
    // missing neighbours.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    if (count > 0) spline.Append(points.front());
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 leaving = at(i) + (at(i + 1) - at(i - 1)) / 6.0f;
        const Vec3 arriving = at(i + 1) - (at(i + 2) - at(i)) / 6.0f;
        spline.AppendPiece(at(i), leaving, arriving, at(i + 1), steps);
    }
    return spline;
}

Spline Spline::Bezier(std::span<const Vec3> points, bool closed, int steps) {
    Spline spline;
    spline._closed = closed;
    if (!points.empty()) spline.Append(points.front());
    // Seven open points give pieces at 0 and 3. Six closed points do too, the second ending on
    // point 0.
    for (size_t i = 0; i + 3 < points.size() + (closed ? 1 : 0); i += 3) {
        spline.AppendPiece(points[i], points[i + 1], points[i + 2], points[(i + 3) % points.size()], steps);
    }
    return spline;
}

Vec3 Spline::PointAt(float distance) const {
    if (length() == 0) return _points.empty() ? Vec3(0) : _points.front();
    if (_closed) distance = Wrap(distance, length());
    // Leaving out the first and last entries keeps `next` between 1 and the last index, so `next -
    // 1` is valid beyond the ends too.
    const size_t next = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin();
    return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}

Vec3 Spline::DirectionAt(float distance) const {
    if (length() == 0) return kForward;
    if (!_closed) distance = std::clamp(distance, 0.0f, length());
    // Looking across about one piece turns smoothly over the corners.
    const float reach = length() / static_cast<float>(_points.size());
    return Normalized(PointAt(distance + reach) - PointAt(distance - reach));
}

void Spline::Append(Vec3 point) {
    _distances.push_back(_points.empty() ? 0 : length() + Distance(_points.back(), point));
    _points.push_back(point);
}

void Spline::AppendPiece(Vec3 from, Vec3 leaving, Vec3 arriving, Vec3 to, int steps) {
    // Starts at 1 because `from` is already there, as the end of the piece before or the first
    // point.
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float rest = 1 - t;
        Append(rest * rest * (rest * from + 3 * t * leaving) + t * t * (3 * rest * arriving + t * to));
    }
}

}  // namespace quindle
