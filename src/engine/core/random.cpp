/*
 * Turns one 64-bit state into numbers, directions and rotations. Every draw goes through Next and
 * advances the state, so adding, dropping or reordering draws changes all later results for a
 * seed.
 */
#include "engine/core/random.h"

namespace quindle {

// SplitMix64: unlike the standard distributions it gives the same numbers with every library.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // The 64-bit difference can't overflow, even across the whole int range.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{max} - min)));
}

Vec2 RandomStream::InDisc() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly over the area; a plain Value would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::OnSphere() {
    // Equal slices of height cover equal areas of a sphere, so uniform height gives uniform
    // directions.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InBall() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Quat RandomStream::Rotation() {
    const Quat facing = LookRotation(OnSphere());
    return facing * AngleAxis(Range(0.0f, 360.0f), kForward);
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace quindle
