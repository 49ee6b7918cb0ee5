/*
 * Implements the longer vector and rotation functions of game code. Normalized underlies most of
 * the rotation builders: it turns a vector too short to have a direction into exactly zero, which
 * they test for before they divide or take a cross product. LookRotation falls back on
 * RotationBetween, and RotateTowards combines Angle with Slerp.
 */
#include "engine/core/math.h"

namespace quindle {
namespace {

constexpr float kTinyLength = 0.00001f;

Vec3 AnyPerpendicular(Vec3 direction) {
    // Near the vertical, kUp is almost parallel to the direction and their cross product would
    // vanish, so kForward stands in.
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return from;
    smoothTime = std::max(smoothTime, 0.0001f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the distance still to go limits the speed; from - offset below is then the nearer
    // target being approached.
    const Vec3 offset = ClampLength(from - to, maxSpeed * smoothTime);
    const Vec3 push = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * push) * decay;
    // From 1 to 0 at rest, with smoothTime 1 and deltaTime 0.5, decay is 0.368 and push is 1, so
    // next is 2 * 0.368 = 0.736.
    const Vec3 next = from - offset + (offset + push) * decay;
    // A positive product means that next lies beyond the target; the move then ends on it with no
    // velocity left.
    if (glm::dot(to - from, next - to) <= 0) return next;
    velocity = Vec3(0);
    return to;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 along = kRight * velocity;
    const float next = SmoothDamp(kRight * from, kRight * to, along, smoothTime, deltaTime, maxSpeed).x;
    velocity = along.x;
    return next;
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > kTinyLength ? vector / length : Vec3(0);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    const float length = Length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

float Angle(Vec3 a, Vec3 b) {
    // Adding 0.0f turns a dot product of -0 into +0; otherwise atan2 could give 180 degrees for a
    // zero vector.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadToDeg;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The horizontal length of the turned forward axis. Near zero, the yaw can't be read from that
    // axis.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 angles(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 0.001f) {
        angles.y = std::atan2(axes[2].x, axes[2].z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll are one turn.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding must not turn 0 into 360.
        const float degrees = angles[axis] * kRadToDeg;
        // -90 becomes 270, while -0.0005 becomes 0.
        angles[axis] = degrees < -0.001f ? degrees + 360 : std::max(0.0f, degrees);
    }
    return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // Here up is parallel to forward or zero, so it can't settle the roll.
    if (x == Vec3(0)) return RotationBetween(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vec3(0) || to == Vec3(0)) return {};
    const float cosine = glm::dot(from, to);
    // For opposite vectors both 1 + cosine and the cross product approach zero and leave no axis,
    // so any perpendicular one serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // q and -q are the same rotation; the absolute value picks the shorter turn, 0 to 180 degrees.
    return 2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
    const float angle = Angle(from, to);
    return angle <= degrees ? to : Slerp(from, to, degrees / angle);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 half = extents();
    // Absolute columns give the box around the turned box: 45 degrees about y widens half sizes of
    // 1, 1, 1 to 1.414, 1, 1.414.
    return Around(matrix * Vec4(center(), 1),
                  glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
}

}  // namespace quindle
