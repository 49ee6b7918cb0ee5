/*
 * Holds the GLSL sources and builds programs from them on demand. The feature bits passed to
 * ForModels or ForCanvas become defines that switch parts of the sources on, and each function
 * keeps the programs that it has built in a map of its own; the sky has a single program. The two
 * stages of a program are linked by the names of their outputs and inputs, so a change to one side
 * needs the same change on the other.
 */
#include "engine/render/shaders.h"

namespace quindle::shaders {
namespace {

// The three rows hold the object's transform, with its translation in w. A normal is divided by
// the squared scale before it is transformed, which leaves it divided by the scale once: at scale
// 2 along x, its x is divided by 4, then doubled. That keeps it square to a stretched surface. For
// opaque models, a level floor gives (0.92 - 1) * 5 = -0.4, so solidAlpha decides the alpha, while
// any face whose facing.y is 0.72 or less gets at least 1.
constexpr std::string_view kModelVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 traits;  // tinted, glow
layout(location = 5) in vec4 rowX;
layout(location = 6) in vec4 rowY;
layout(location = 7) in vec4 rowZ;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 cell;

uniform mat4 toClipSpace;
uniform vec3 toSun;
uniform vec3 sunlight;
uniform vec4 materialColor;
uniform float unlit;
uniform float solidAlpha;
uniform vec4 hazePlane;
uniform vec4 bulgeSphere;
uniform float bulgeRatio;

out vec4 paint;
out vec4 surface;  // how lit, how hazy, and the place in the texture or on the water

void main() {
    mat3 toWorld = transpose(mat3(rowX.xyz, rowY.xyz, rowZ.xyz));
    vec3 world = toWorld * position + vec3(rowX.w, rowY.w, rowZ.w);
    vec3 squaredScale = rowX.xyz * rowX.xyz + rowY.xyz * rowY.xyz + rowZ.xyz * rowZ.xyz;
    vec3 facing = normalize(toWorld * (normal / max(squaredScale, 1e-8)));
#ifdef BULGE
    vec3 outward = world - bulgeSphere.xyz;
    float swell = bulgeRatio * (1.0 - smoothstep(0.0, max(bulgeSphere.w, 1e-3), length(outward)));
    world += outward * swell;
#endif
    gl_Position = toClipSpace * vec4(world, 1.0);

    float glow = max(traits.y, unlit);
    float sun = dot(facing, toSun);
    // What glows is fully lit, with the colour of the light taken out again.
    vec3 form = mix(vec3(0.955 + 0.05 * sun + 0.015 * facing.y), 1.0 / max(sunlight, 0.01), glow);
    paint = color * materialColor * vec4(mix(vec3(1.0), tint.rgb, traits.x) * form, tint.a);
#ifndef TRANSPARENT
    // Shadows are drawn a little above the floor, where they would stain the foot of every wall. The picture's alpha
    // says that a steep face is in full shadow already.
    paint.a = max(solidAlpha, (0.92 - facing.y) * 5.0);
#endif
    surface.x = mix(sun * 2.2, 1.0, glow);
    surface.y = dot(hazePlane, vec4(world, 1.0));
#ifdef WATER
    surface.zw = world.xz;
#else
    surface.zw = uv * cell.xy + cell.zw;
#endif
}
)";

// Texels arrive multiplied by alpha. A transparent model divides that out, so that haze is mixed
// into the plain colour, and multiplies by the final alpha at the end. On an opaque model the
// texel lies over the paint like a decal: where its alpha is 0 the factor is 0 + 1 - 0 = 1 and the
// paint shows unchanged. Sunlight is full once surface.x reaches 1, which is a sun value of about
// 0.45. On water, the near factor is 1 up to a clip-space w of about 81 and fades to 0 at about
// 314.
constexpr std::string_view kModelFragment = R"(
in vec4 paint;
in vec4 surface;

uniform vec3 sunlight;
uniform vec3 shade;
uniform vec4 haze;  // its colour, and the most of it that this material takes on
uniform sampler2D picture;
uniform vec3 deepWater;
uniform vec3 waterLight;
uniform float time;

out vec4 result;

// Like a sine between 0 and 1, for a fraction of the work.
vec2 Wave(vec2 phase) {
    vec2 t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (3.0 - 2.0 * t);
}

void main() {
    vec4 color = paint;
#ifdef TEXTURED
    vec4 texel = texture(picture, surface.zw);
#ifdef TRANSPARENT
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#else
    color.rgb *= texel.rgb + 1.0 - texel.a;
#endif
#endif

#ifdef WATER
    vec2 place = surface.zw;
    vec2 swell = Wave(place.yx * vec2(0.043, 0.037) + place * vec2(0.011, -0.016) + time * vec2(0.05, -0.04));
    vec2 ripple = Wave(place * vec2(0.11, 0.31) + place.yx * vec2(0.05, -0.04) + swell * 1.1 + time * vec2(0.09, 0.16));
    float crest = ripple.x * ripple.y;
    float near = clamp(gl_FragCoord.w * 110.0 - 0.35, 0.0, 1.0);
    color.rgb = mix(color.rgb, deepWater, 0.55 * (swell.x + swell.y) * 0.5 + 0.25 * (0.4 - crest) * near);
    float glint = clamp((crest - 0.93 + 0.08 * (swell.x - swell.y)) * 22.0, 0.0, 1.0);
    color.rgb = mix(color.rgb, vec3(1.0), 0.6 * near * glint) * waterLight;
#else
    color.rgb *= mix(shade, sunlight, smoothstep(0.0, 1.0, surface.x));
#endif

    color.rgb = mix(color.rgb, haze.rgb, clamp(surface.y, 0.0, haze.a));
#if defined(DISTANCES)
    result = vec4(vec3(surface.y), 1.0);
#elif defined(TRANSPARENT)
    result = vec4(color.rgb * color.a, color.a);
#else
    result = color;
#endif
}
)";

// The colour is multiplied by alpha here, ready for texels that are stored the same way. With
// SHADOW it passes through as it is, since the picture then changes the alpha alone.
constexpr std::string_view kCanvasVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 toClipSpace;

out vec4 paint;
out vec2 place;

void main() {
    gl_Position = toClipSpace * vec4(position, 1.0);
    place = uv;
#ifdef SHADOW
    paint = color;
#else
    paint = vec4(color.rgb * color.a, color.a);
#endif
}
)";

// SHADOW is tested first, so it wins when TEXTURED is set too, and takes only the picture's alpha.
// The gray weights add up to 1, so white stays white and a colour already multiplied by alpha
// still never exceeds its alpha.
constexpr std::string_view kCanvasFragment = R"(
in vec4 paint;
in vec2 place;

uniform sampler2D picture;

out vec4 result;

void main() {
    result = paint;
#if defined(SHADOW)
    result.a *= texture(picture, place).a;
#elif defined(TEXTURED)
    result *= texture(picture, place);
#endif
#ifdef GRAYED
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
)";

// One triangle that covers the picture, at the far clip.
constexpr std::string_view kSkyVertex = R"(
uniform mat4 fromClipSpace;

out vec3 sight;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    vec4 near = fromClipSpace * vec4(corner, -1.0, 1.0);
    vec4 far = fromClipSpace * vec4(corner, 0.99, 1.0);
    sight = far.xyz / far.w - near.xyz / near.w;
}
)";

// Haze fills everything at or below the horizon. The plain sky colour is reached where the upward
// part of the sight line is 1 / 2.6, about 23 degrees up; halfway there, at height 0.5, the mix is
// already 0.5 * 1.5 = 0.75 sky.
constexpr std::string_view kSkyFragment = R"(
in vec3 sight;

uniform vec3 sky;
uniform vec3 haze;

out vec4 result;

void main() {
    float height = clamp(normalize(sight).y * 2.6, 0.0, 1.0);
    result = vec4(mix(haze, sky, height * (2.0 - height)), 1.0);
}
)";

// The sources are read only when the set of features is new, so one map must always be used with
// the same pair of sources. The references handed out stay valid as the map grows, because
// std::map does not move its entries.
gl::Program& Variant(std::map<unsigned, gl::Program>& known, std::string_view vertex, std::string_view fragment,
                     unsigned features) {
    if (const auto found = known.find(features); found != known.end()) return found->second;
    constexpr std::pair<Feature, std::string_view> kNames[] = {
        {kTextured, "TEXTURED"},   {kTransparent, "TRANSPARENT"}, {kBulge, "BULGE"},  {kWater, "WATER"},
        {kDistances, "DISTANCES"}, {kGrayed, "GRAYED"},           {kShadow, "SHADOW"}};
    std::string defines;
    // Features 9, for example, give a define for TEXTURED and one for WATER.
    for (const auto& [feature, name] : kNames) {
        if (features & feature) defines.append("#define ").append(name).append("\n");
    }
    return known.try_emplace(features, vertex, fragment, defines).first->second;
}

}  // namespace

// The bits mean the same for models and canvas but the sources differ, so the two must not share a
// map.
gl::Program& ForModels(unsigned features) {
    static std::map<unsigned, gl::Program> known;
    return Variant(known, kModelVertex, kModelFragment, features);
}

gl::Program& ForCanvas(unsigned features) {
    static std::map<unsigned, gl::Program> known;
    return Variant(known, kCanvasVertex, kCanvasFragment, features);
}

gl::Program& ForSky() {
    static gl::Program program(kSkyVertex, kSkyFragment);
    return program;
}

}  // namespace quindle::shaders
