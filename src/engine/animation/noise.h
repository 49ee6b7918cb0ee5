// Smooth, repeatable noise for shakes and for scattering scenery.
#pragma once

namespace quindle {

// Two-dimensional Perlin noise in 0..1. It is 0.5 on whole coordinates and changes over about one unit.
float PerlinNoise(float x, float y);

}  // namespace quindle
