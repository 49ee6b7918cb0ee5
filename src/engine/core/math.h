// Vectors, rotations and the small sums of game code. Space is left-handed: +x right, +y up, +z forward.
// Angles are degrees. Euler angles apply z, then x, then y; positive x pitches the nose down.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace quindle {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline const Vec3 kRight(1, 0, 0), kUp(0, 1, 0), kForward(0, 0, 1);

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
// Lerp and InverseLerp clamp to the range.
inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// Wraps into 0..length.
inline float Wrap(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}
// The shortest turn between two angles, in -180..180.
inline float DeltaAngle(float from, float to) {
    return Wrap(to - from + 180, 360) - 180;
}
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}
inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(1.0f, to - from) * step;
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
// A critically damped spring that arrives in about smoothTime and never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed = INFINITY);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = INFINITY);

inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float SqrLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
// The zero vector for one that is too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
float Angle(Vec3 a, Vec3 b);

Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3(x, y, z));
}
// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// No rotation for a zero forward; SceneObject::LookAlong keeps the present one instead.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat RotationBetween(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float degrees);

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box. It starts empty and grows by Include.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    static Bounds Around(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() * 0.5f; }
    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace quindle
