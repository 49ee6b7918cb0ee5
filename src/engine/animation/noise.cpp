/*
 * Blends the slopes of the four lattice corners around a point into one smooth value. It keeps no
 * state, so equal coordinates give equal noise.
 */
#include "engine/animation/noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quindle {
namespace {

// Eight unit directions; each lattice corner slopes along one of them.
constexpr float kDiagonal = 0.70710678f;
constexpr float kSlopes[8][2] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                                 {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};

float CornerValue(int64_t cornerX, int64_t cornerY, float offsetX, float offsetY) {
    // Unsigned arithmetic wraps, so negative cells hash as well as positive ones. The + 1 keeps
    // corner (0, 0) from staying 0 through the mixing.
    uint32_t hash = static_cast<uint32_t>(cornerX) * 0x9E3779B1u + static_cast<uint32_t>(cornerY) * 0x85EBCA77u + 1;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
    const float* slope = kSlopes[hash >> 29];
    return slope[0] * offsetX + slope[1] * offsetY;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    const auto cellX = static_cast<int64_t>(std::floor(x));
    const auto cellY = static_cast<int64_t>(std::floor(y));
    const float u = x - std::floor(x);
    const float v = y - std::floor(y);
    const float lower = std::lerp(CornerValue(cellX, cellY, u, v), CornerValue(cellX + 1, cellY, u - 1, v), Fade(u));
    const float upper =
        std::lerp(CornerValue(cellX, cellY + 1, u, v - 1), CornerValue(cellX + 1, cellY + 1, u - 1, v - 1), Fade(u));
    // At a cell's centre, four slopes that agree reach 0.7071; times kDiagonal that is 0.5, so the
    // sum just reaches 1. The clamp catches rounding.
    return std::clamp(0.5f + std::lerp(lower, upper, Fade(v)) * kDiagonal, 0.0f, 1.0f);
}

}  // namespace quindle
