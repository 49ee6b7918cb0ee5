// The shader programs, each compiled when first needed. Software drawing pays for every instruction on every pixel, so
// whatever can be is worked out per vertex, and a feature that a draw does not use is left out of its program.
// Colours leave every program multiplied by their alpha.
#pragma once

#include "engine/render/gl.h"

namespace quindle::shaders {

// The features of a program, as bits.
enum Feature : unsigned {
    kTextured = 1,
    kTransparent = 2,
    kBulge = 4,
    kWater = 8,
    kDistances = 16,
    kGrayed = 32,
    kShadow = 64,
};

gl::Program& ForModels(unsigned features);
gl::Program& ForCanvas(unsigned features);
gl::Program& ForSky();

}  // namespace quindle::shaders
