// Chance. The game draws from one seeded stream, so the same seed and inputs give the same game.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace quindle {

// A stream of its own, for what must not disturb the game's: content scatter, and effects that run only when drawn.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // From min up to, but not including, max; min when the range is empty.
    int Range(int min, int max);
    Vec2 InDisc();
    Vec3 InBall();
    Vec3 OnSphere();
    Quat Rotation();

private:
    std::uint64_t _state;
};

namespace Random {

RandomStream& Stream();
inline void Seed(std::uint64_t seed) {
    Stream() = RandomStream(seed);
}
inline float Value() {
    return Stream().Value();
}
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}
// Max is not included.
inline int Range(int min, int max) {
    return Stream().Range(min, max);
}
inline int Index(size_t count) {
    return Range(0, static_cast<int>(count));
}
inline Vec2 InDisc() {
    return Stream().InDisc();
}
inline Vec3 InBall() {
    return Stream().InBall();
}
inline Vec3 OnSphere() {
    return Stream().OnSphere();
}
inline Quat Rotation() {
    return Stream().Rotation();
}

}  // namespace Random
}  // namespace quindle
